/*
 * Builds the picker for component items. Two tabs, by code and by description, share one list, and
 * no update buttons are offered. The top line shows the ART record while the rows come from A_ART,
 * so the item above and the highlighted row can differ.
 */
#include "qarn1/costing/Windows.h"

namespace qarn1 {

/// The selection list of components.
Window Qarn1041() {
  // The volume keeps five decimals where the weights keep two, so 0.5 reads 0.50000 as a volume
  // and 0.50 as a weight.
  const Columns columns = {
      column("Articulo", A_ART.ARTICULO, "@s16"),
      column("Descripcion", A_ART.DESCRIPCION, "@s60"),
      column("Presentacion", A_ART.PRESENTACION, "@s80"),
      column("Peso Bruto", A_ART.PESO_BRUTO, "@n9.2"),
      column("Peso Neto", A_ART.PESO_NETO, "@n9.2"),
      column("Volumen", A_ART.VOLUMEN, "@n9.5"),
      column("Arancel", A_ART.ARANCEL, "@s16"),
      column("Compania", A_ART.COMPANIA, "@s2"),
      column("Bodega", A_ART.BODEGA, "@s2"),
  };
  const Controls page = {
      tab("?TAB1", "Por Articulo", {locator(A_ART.ARTICULO, "@s16").prompt("Articulo:").tip("Código del Articulo")}),
      tab("?TAB2", "Por Descripción",
          {locator(A_ART.DESCRIPCION, "@s60").prompt("Descripcion:").tip("Descripción del Articulo")}),
      browseList("?BROWSE:1", columns),
  };
  const Control item = line({display(ART.COMPANIA, "@s2"), display(ART.BODEGA, "@s2"), display(ART.ARTICULO, "@s16")});
  return window("Articulos", {item, sheet("?CURRENTTAB", page), closeButtons({selectButton()})})
      .order({"?BROWSE:1", "?Select:2", "?CURRENTTAB", "?A_ART:ARTICULO", "?A_ART:DESCRIPCION", "?Close", "?Help"});
}

}  // namespace qarn1
