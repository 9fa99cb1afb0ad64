#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The form of a class of third parties. Its entries take less than their fields hold.
Window Qarn1075() {
  const Controls fields = {
      entry(CLA.CLASE, "@s2").prompt("Clase de &Tercero:").hint("Clase de Tercero :"),
      entry(CLA.DESCRIPCION, "@s12").prompt("&Descripción:").hint("Descripción :"),
  };
  return formWindow("Actualiza Clases de Terceros", fields);
}

}  // namespace qarn1
