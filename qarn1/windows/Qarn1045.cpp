/*
 * Builds the form for a shelf in a warehouse that is already fixed: the warehouse is read-only,
 * the number and description can be typed.
 */
#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The shelf form.
Window Qarn1045() {
  const Controls fields = {
      entry(ETN.BODEGA, "@s2").prompt("&Bodega:").hint("Código de la Bodega").readOnly(),
      entry(ETN.ESTANTE, "@s2").prompt("&Estante:").hint("Número del Estante"),
      entry(ETN.DESCRIPCION, "@s30").prompt("&Descripción:").hint("Descripción del Estante"),
  };
  return formWindow("  Actualiza Estantes", fields);
}

}  // namespace qarn1
