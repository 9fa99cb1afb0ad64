/*
 * Turns a product and its exploded components into one-cell tree rows of fixed-width text, and
 * searches such rows by that text. `treeRows` builds the product's row first, then hands each
 * component to `gapOf` and `rowOf`, carrying the gap along from row to row. `findRow` compares
 * against the finished cell, so a change to the layout also changes what a search can match.
 */
#include "qarn1/costing/TreeRows.h"

#include <cstdlib>

namespace qarn1 {
namespace {

constexpr int kCodeWidth = 17;
constexpr int kDescriptionWidth = 33;
constexpr int kProductGap = 20;
constexpr int kQuantityWidth = 35;
constexpr int kRowWidth = 100;

/// The gap narrows as the tree indents, so that the quantities of the first levels stand in one column.
int gapOf(int level, int gapBefore) {
  // Level 2 gives 15, level 3 gives 10 and level 5 gives 0. Levels below 2 fall through to the gap
  // of the row before, so a level 1 component right after the product keeps 20.
  if (level >= 2 && level <= 5) return 5 * (5 - level);
  if (level == 6) return 0;
  return level > 7 ? 1 : gapBefore;  // level 7 has never had a gap of its own
}

RowColours ColorearNivel(int level) {
  constexpr Colour kBlack = 0, kRed = 0x0000FF, kMagenta = 0xFF00FF, kMaroon = 0x000080, kYellow = 0x00FFFF;
  const Colour text = level == 1 ? kRed : level == 2 ? kMagenta : level == 3 ? kMaroon : kNoColour;
  return {.text = text, .selectedText = text == kNoColour ? kBlack : text, .selectedBackground = kYellow};
}

ListRow rowOf(const TreeItem& item, int gap, double factor) {
  // The 33 underscores guarantee enough characters for the cut to 33 below: "ABC" ends up followed
  // by 30 of them.
  const std::string description = clip(item.description) + std::string(kDescriptionWidth, '_');
  const std::string quantity = " CANTIDAD : " + numberText(item.quantity * factor) + " " + item.unit;
  const std::string text = padded(item.code, kCodeWidth) + firstCharacters(description, kDescriptionWidth) +
                           std::string(gap, ' ') + firstCharacters(quantity, kQuantityWidth);
  // Level 0 is shown as level 2, magenta included. `ColorearNivel` gets the signed level, which is
  // why -1 stands at 1 yet matches no colour.
  const int level = item.level == 0 ? 2 : item.level;
  return {.cells = {clip(firstCharacters(text, kRowWidth))}, .level = std::abs(level), .colours = ColorearNivel(level)};
}

}  // namespace

std::vector<ListRow> treeRows(const TreeItem& product, const std::vector<TreeItem>& components, double factor) {
  int gap = kProductGap;
  std::vector<ListRow> rows = {rowOf(product, gap, factor)};
  for (const TreeItem& component : components) {
    gap = gapOf(component.level, gap);
    rows.push_back(rowOf(component, gap, factor));
  }
  return rows;
}

std::optional<int> findRow(const std::vector<ListRow>& rows, int start, std::string_view text, bool exact) {
  // Trailing blanks go, because the cells were clipped too and an exact comparison would otherwise
  // fail on padding.
  const std::string sought = upper(clippedView(text));
  for (int row = start; row < std::ssize(rows); ++row) {
    const std::string shown = upper(rows[row].cells.front());
    if (exact ? shown == sought : shown.find(sought) != std::string::npos) return row;
  }
  return std::nullopt;
}

}  // namespace qarn1
