#include "qarn1/items/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// The accounting classification. It writes in bulk, so it has no default button.
Window Qarn1020() {
  const Controls controls = {
      entry(GLO.ART_D, "@s16").prompt("Articulo :").readOnly().withButton("?Button5"),
      entry(GLO.CUENTA1, "@s16").prompt("Politica :").readOnly().withButton("?CallLookup"),
      progress(GLO.TREG).size(48),
      line({spring(), acceptButton("?Button2"), button("?Close", "&Cancelar").icon("cancelar.ico").asCancel()}),
  };
  return window("Contabilizacion Global de Articulos", controls)
      .order({"?glo:art_d", "?Button5", "?CallLookup", "?glo:cuenta1", "?Button2", "?Close"});
}

}  // namespace qarn1
