#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The list of warehouses.
Window Qarn1072(Field& costType) {
  const Controls page = {warehouseCodeTab(), warehouseList(costType, "Comprobante"), updateButtons("")};
  return window("   Bodegas", {sheet("?CURRENTTAB", page), closeButtons()})
      .order({"?BROWSE:1", "?Select:2", "?Close", "?Help", "?BDG:BODEGA", "?Insert", "?Change", "?Delete"});
}

}  // namespace qarn1
