/*
 * Builds the list of alternate descriptions, found by number through the locator. The window does
 * not show which item they belong to, and no filter is set here.
 */
#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The list of one item's alternate descriptions.
Window Qarn1026() {
  const Controls page = {
      tab("?TAB1", "Por Articulo", {locator(RDC.DESCRIP, "@n2").prompt("Item :").hint("Item de Descripciòn")}),
      browseList("?BROWSE:1", {column("Item", RDC.DESCRIP, "@n2"), column("Descripción", RDC.DESCRIPCION, "@s60")})
          .size(70),
      updateButtons(),
  };
  return window("Descripciones Por Articulo", {sheet("?CURRENTTAB", page), closeButtons()})
      .order({"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CURRENTTAB", "?RDC:DESCRIP", "?Close",
              "?Help"});
}

}  // namespace qarn1
