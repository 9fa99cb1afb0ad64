/*
 * Shows the current warehouse beside an entry for another one, with accept and close buttons.
 */
#include "qarn1/warehouses/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// The choice of the current warehouse.
Window Qarn1113() {
  // Typing goes to GLO.BODEGA_C, so GLO.BODEGA keeps its value while the user chooses.
  const Controls controls = {
      display(GLO.BODEGA, "@s2").prompt("&Bodega Actual :", "?PROMPT1"),
      entry(GLO.BODEGA_C, "@s2").prompt("&Seleccion :", "?PROMPT2").withButton("?CallLookup"),
      line({spring(), acceptButton("?Button1").asDefault(), closeButton()}),
  };
  return window("Seleccionar Bodega", controls).order({"?CallLookup", "?glo:bodega_c", "?Button1", "?Close"});
}

}  // namespace qarn1
