/*
 * Builds the browse window for description items, with a locator by number and the shared update
 * buttons.
 */
#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The list of description items.
Window Qarn1023() {
  const Controls page = {
      tab("?TAB1", "Itemes", {locator(DES.DESCRIP, "@n2").prompt("Item : ").hint("Item de Descrpción")}),
      browseList("?BROWSE:1", {column("Item", DES.DESCRIP, "@n2"), column("Descripción", DES.DESCRIPCION, "@s30")}),
      updateButtons(),
  };
  // The duplicate button is passed to closeButtons, so it stands with the closing buttons, outside
  // the sheet.
  return window("Definición de Descripciones de Articulos",
                {sheet("?CURRENTTAB", page), closeButtons({button("?Button7", "Duplicar A Bodega")})})
      .order({"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CURRENTTAB", "?DES:DESCRIP", "?Close",
              "?Help", "?Button7"});
}

}  // namespace qarn1
