/*
 * Builds the form for a currency: a code of three characters and a description of up to twenty.
 */
#include "qarn1/prices/Windows.h"

namespace qarn1 {

/// The currency form.
Window Qarn1030() {
  const Controls fields = {
      entry(MND.MONEDA, "@s3").prompt("&Moneda:"),
      entry(MND.DESCRIPCION, "@s20").prompt("&Descripción:").hint("Descripción de la Moneda"),
  };
  return formWindow("Registro de Monedas", fields);
}

}  // namespace qarn1
