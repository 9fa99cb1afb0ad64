#include "qarn1/catalogues/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// The list of the commercial units of one warehouse unit.
Window Qarn1090() {
  Columns columns = commercialUnitColumns();
  columns.push_back(column("compania", UNC.COMPANIA, "@s2"));
  columns.push_back(column("Bodega", UNC.BODEGA, "@s2"));
  columns.push_back(column("Unidad de Bodega", UNC.UND, "@s4"));
  const Control unit = entry(GLO.UND, "@s4")
                           .prompt("Unidad de Bodega :")
                           .message("Unida de bodega")
                           .readOnly()
                           .withButton("?CallLookup");
  const Controls page = {tab("?TAB1", "Por Unidad de Bodega", {unit}), browseList("?BROWSE:1", columns),
                         updateButtons()};
  return window("  Unidades Comerciales", {sheet("?CURRENTTAB", page), closeButtons()})
      .order({"?Select:2", "?GLO:UND", "?CallLookup", "?BROWSE:1", "?Insert:3", "?Change:3", "?Delete:3", "?CURRENTTAB",
              "?Close", "?Help"});
}

}  // namespace qarn1
