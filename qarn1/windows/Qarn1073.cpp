#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The list of inventory periods.
Window Qarn1073() {
  Control periods = periodSheet(browseList("?BROWSE:1", periodColumns()).tip("Périodos de Inventario"));
  periods.children.push_back(updateButtons());
  return window("  Períodos de Inventario", {periods, closeButtons({button("?Button7", "Duplicar A Bodega")})})
      .order({"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CURRENTTAB", "?CAI:ANO",
              "?CAI:DESCRIPCION", "?Close", "?Help", "?Button7"});
}

}  // namespace qarn1
