#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The packing-unit form.
Window Qarn1089() {
  const Controls fields = {
      entry(UEP.UND_EPQ, "@s4").prompt("&Unidad de Empaque:").hint("Unidad de Empaque"),
      entry(UEP.DESCRIPCION, "@s20").prompt("&Descripción:").hint("Descripción de la Unidad de Empaque"),
  };
  return formWindow("Actualización de Unidades de Empaque", fields);
}

}  // namespace qarn1
