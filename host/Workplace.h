#pragma once

#include <string>

#include "host/Options.h"

namespace qarn1::host {

/// Who works where, in the words of the main window.
struct Workplace {
  std::string company;
  std::string warehouse;
  std::string period;
  std::string user;
  std::string database;  ///< Never with a password.
  /// The user may not write the SQLite file, or its folder, and only looks.
  bool readOnly = false;
};

/// Opens the database, signs in, and sets the globals for company, site, warehouse and period. What it throws has a
/// text for the user.
Workplace enterWorkplace(const Options& options);

/// The current warehouse with its name.
std::string describeWarehouse();

/// Lets the user choose the current warehouse, and before that register one if the company has none.
void chooseWarehouse();

/// "Qarn1.INI" in the user's configuration directory.
std::string settingsPath();

}  // namespace qarn1::host
