#include "qarn1/prices/Windows.h"

namespace qarn1 {

/// The discount form.
Window Qarn1079() {
  const Controls fields = {
      entry(DSC.DSCTO, "@n2").prompt("&Descuento:").hint("Item de Descuento"),
      entry(DSC.DESCRIPCION, "@s20").prompt("D&escripción:").hint("Descripción del Descuento"),
      entry(DSC.PORCENT, "@n6.2").prompt("&Porcentaje:").hint("Porcentaje de Descuento"),
  };
  return formWindow("Actualiza Descuentos", fields);
}

}  // namespace qarn1
