#pragma once

#include <string>

namespace qarn1 {

/// Does what a host does before its first procedure: opens the database (creating its tables if it is empty), signs
/// in, calls INIT, and starts in company "01", site "1", warehouse "01", this year and month.
void enterSuite(const std::string& address);

}  // namespace qarn1
