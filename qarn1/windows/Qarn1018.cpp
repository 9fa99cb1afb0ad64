/*
 * Builds the form that assigns a route to an item: the GLO and ART values are display only, and
 * PORA.PROCESO alone can be typed or looked up.
 */
#include "qarn1/transactions/Windows.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

/// The form of an item's route.
Window Qarn1018() {
  const Controls fields = {
      line({display(GLO.CIAUSR, "@s2"), display(GLO.BODEGA, "@s2")}),
      line({display(ART.ARTICULO, "@s16"), display(ART.DESCRIPCION, "@s60")}),
      entry(PORA.PROCESO, "@s20").prompt("Ruta :").withButton("?CallLookup"),
  };
  return cancelFormWindow("Registro de Rutas de Distribucion por Articulo", fields);
}

}  // namespace qarn1
