/*
 * Builds the list of item classes, with a locator by class code.
 */
#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The list of item classes.
Window Qarn1048() {
  const Columns columns = {
      column("Clase de Artículo", GSI.SINONIMO, "@s4"),
      column("Descripción", GSI.DESCRIPCION, "@s40"),
  };
  const Controls page = {
      tab("?TAB1", "Por Clase", {locator(GSI.SINONIMO, "@s4").prompt("C&lase :").message("Código del Sinónimo")}),
      browseList("?BROWSE:1", columns),
      updateButtons(),
  };
  // The list and Select come last in this order, although the list is built before the update
  // buttons, so the order cannot be derived from the layout.
  return window("  Clases de Artículos",
                {sheet("?CURRENTTAB", page), closeButtons({button("?Button7", "Duplicar A Bodega")})})
      .order({"?CURRENTTAB", "?GSI:SINONIMO", "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help", "?Button7",
              "?BROWSE:1", "?Select:2"});
}

}  // namespace qarn1
