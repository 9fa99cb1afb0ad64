#include "qarn1/items/Windows.h"

namespace qarn1 {

/// The item master.
Window Qarn1002(Field& kindWord, Field& stock) {
  return itemBrowseWindow(kindWord, stock, {button("?Button8", "Visualizar")});
}

}  // namespace qarn1
