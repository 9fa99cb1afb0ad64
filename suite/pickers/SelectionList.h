#pragma once

#include <string>
#include <vector>

#include "platform/classes/WindowManager.h"

namespace qarn1 {

/// A read-only list over a table in the order of a key, located by its first column.
struct SelectionList {
  std::string label;
  std::string title;
  const Key& key;
  std::vector<Column> columns;
  std::vector<RangeTerm> range = {};
  std::string filter = {};
};

/// Runs the list for the request in GlobalRequest, and answers in GlobalResponse. `below` is shown under the rows,
/// and `prepare` may add to the window what that needs.
void pickFrom(const SelectionList& list, Controls below = {},
              const std::function<void(WindowManager&, BrowseClass&)>& prepare = {});

}  // namespace qarn1
