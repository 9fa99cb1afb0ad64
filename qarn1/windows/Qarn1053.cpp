#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The list of warehouse units, beside the commercial units of the highlighted one.
Window Qarn1053() {
  const Controls units = {
      locator(UNI.UND, "@s4").prompt("&Unidad de Bodega :").hint("Código de la Unidad de Bodega"),
      browseList("?BROWSE:1", {column("Unidad", UNI.UND, "@s4"), column("Descripción", UNI.DESCRIPCION, "@s15")}),
      updateButtons(),
  };
  const Controls commercialUnits = {
      browseList("?LIST", commercialUnitColumns()),
      line({spring(), insertButton("?Insert", "In&sertar"), changeButton("?Change", "Cam&biar"),
            deleteButton("?Delete", "Bor&rar")}),
  };
  const Control halves = line({
      sheet("?CURRENTTAB", {tab("?TAB1", "Por Unidad", units)}),
      sheet("?SHEET2", {tab("?TAB2", "Unidades Comerciales", commercialUnits)}),
  });
  return window("  Unidades de Bodega", {halves, closeButtons()})
      .order({"?BROWSE:1", "?LIST", "?Select:2", "?Insert:3", "?Change:3", "?Insert", "?Change", "?Delete",
              "?CURRENTTAB", "?SHEET2", "?UNI:UND", "?Delete:3", "?Close", "?Help"});
}

}  // namespace qarn1
