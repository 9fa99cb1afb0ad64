#include "qarn1/transactions/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// The form of a route.
Window Qarn1007() {
  const Controls fields = {
      line({display(GLO.CIAUSR, "@s2"), display(GLO.BODEGA, "@s2")}),
      entry(PORC.PROCESO, "@s21").prompt("Ruta :"),
      entry(PORC.DESCRIPCION, "@s50").prompt("Descripción :"),
  };
  return cancelFormWindow("Registro de Rutas de Destribucion ", fields);  // the spelling is kept
}

}  // namespace qarn1
