#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The warehouse-unit form.
Window Qarn1052() {
  const Controls fields = {
      entry(UNI.BODEGA, "@s2").prompt("&Bodega :").hint("Código de la Bodega").readOnly(),
      entry(UNI.UND, "@s4").prompt("&Unidad :").hint("Código de la Unidad de Bodega"),
      entry(UNI.DESCRIPCION, "@s15").prompt("&Descripción :").hint("Descripción de la Unidad Comercial"),
  };
  return formWindow("Registro de Unidades de Bodega", fields);
}

}  // namespace qarn1
