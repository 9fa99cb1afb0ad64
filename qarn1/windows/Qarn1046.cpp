/*
 * Builds the list of shelves, with a locator by shelf number. The number is handled as text, so a
 * leading zero as in 01 is kept.
 */
#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The list of shelves.
Window Qarn1046() {
  const Columns columns = {
      column("Estante", ETN.ESTANTE, "@s2"),
      column("Descripción", ETN.DESCRIPCION, "@s30"),
  };
  const Controls page = {
      tab("?TAB1", "Estante", {locator(ETN.ESTANTE, "@s2").prompt("Estante:").hint("Número del Estante")}),
      browseList("?BROWSE:1", columns),
      updateButtons(),
  };
  return window("  Estantes", {sheet("?CURRENTTAB", page), closeButtons()});
}

}  // namespace qarn1
