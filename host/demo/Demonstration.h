#pragma once

namespace qarn1 {

/// Fills the open database, which must be new, with a small pharmaceutical laboratory: company "01", site "1", its
/// stock in warehouse "01", and dates relative to today. It writes everything or, throwing, nothing.
void fillDemonstration();

}  // namespace qarn1
