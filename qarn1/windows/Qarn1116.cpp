#include "qarn1/items/Windows.h"

namespace qarn1 {

/// The item master whose form takes group and subgroup from the organisational structure.
Window Qarn1116(Field& kindWord, Field& stock) { return itemBrowseWindow(kindWord, stock, {}); }

}  // namespace qarn1
