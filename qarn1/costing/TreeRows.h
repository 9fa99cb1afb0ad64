#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/Scene.h"

// The rows of a formulation's tree, QPRC.

namespace qarn1 {

/// The product, or one of its exploded components.
struct TreeItem {
  std::string code;
  std::string description;
  double quantity = 0;
  std::string unit;  // its description
  int level = 1;
};

/// One expanded row for the product and for each component, with every quantity multiplied by `factor`.
/// A product of level -1 stands at level 1 without that level's colour.
std::vector<ListRow> treeRows(const TreeItem& product, const std::vector<TreeItem>& components, double factor);

/// The first row from `start` on that holds the text, or with `exact` that is the text, in any case.
std::optional<int> findRow(const std::vector<ListRow>& rows, int start, std::string_view text, bool exact);

}  // namespace qarn1
