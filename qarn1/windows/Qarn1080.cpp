#include "qarn1/prices/Windows.h"

namespace qarn1 {

/// The list of discounts.
Window Qarn1080() {
  const Columns columns = {
      column("Descuento", DSC.DSCTO, "@n2"),
      column("Descripción", DSC.DESCRIPCION, "@s20"),
      column("Porcentaje", DSC.PORCENT, "@n6.2"),
  };
  const Controls page = {
      tab("?TAB1", "Descuentos", {locator(DSC.DSCTO, "@n2").prompt("Descuento :").hint("Item de Descuento")}),
      browseList("?Browse:1", columns),
      updateButtons(),
  };
  return window("Descuentos", {sheet("?CURRENTTAB", page), closeButtons()})
      .order({"?Browse:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?DSC:DSCTO", "?Close", "?Help"});
}

}  // namespace qarn1
