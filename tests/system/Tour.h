#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/driver/WindowDriver.h"

namespace qarn1 {

/// One procedure of the library, and how it is opened.
struct Stop {
  std::string_view label;
  /// For a form, the table that it updates.
  std::string_view table = {};
  /// The category word that it expects in GLO:STRING.
  std::string_view category = {};

  bool isForm() const { return !table.empty(); }
  /// To change for a form, to select for a look-up, and otherwise none.
  Request usualRequest() const;
  /// The label of its window, in capitals: a few windows spell it their own way.
  std::string window() const;
};

/// Every procedure of the library.
const std::vector<Stop>& tour();

/// Fills a new database with the demonstration data, and enters the suite there.
void enterDemonstration(const std::string& address);

/// Opens the procedure as its callers would, with a row of the demonstration data in each buffer. The report is taken
/// as far as its preview.
void visit(WindowDriver& driver, const Stop& stop, Request request);

/// Closes every window and question, as cancelled.
void leave(WindowDriver& driver);

}  // namespace qarn1
