#pragma once

namespace qarn1 {

/// The variables of the transaction type in the TRA buffer. It is not exported: only WinDatTRA opens it.
void BrwVGSDTRA();

}  // namespace qarn1
