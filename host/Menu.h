#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qarn1/Procedures.h"

namespace qarn1::host {

/// One entry of the menu.
struct MenuChoice {
  std::string label;  ///< The procedure that it leads to.
  std::string text;   ///< '&' marks the Alt key.
  std::string hint;
  std::function<void()> run;                ///< Blocks until its windows are closed.
  Warehouse warehouse = Warehouse::Needed;  ///< The procedure's, from the library's table.
  bool startsGroup = false;
};

struct MenuSection {
  std::string title;
  std::vector<MenuChoice> choices;
};

/// The choices by subsystem. Every other procedure is opened from the windows of these.
const std::vector<MenuSection>& menu();

const MenuChoice& warehouseChoice();

/// The first choice that leads to that procedure, or else one that simply calls it; none for a label that the library
/// has no window of its own for.
std::optional<MenuChoice> findChoice(std::string_view label);

}  // namespace qarn1::host
