#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The form of one pharmaceutical form.
Window Qarn1049() {
  const Controls fields = {
      entry(FFO.FOR_FAR, "@s4").prompt("&Forma Farmacéutica :").message("Forma Farmaceutica"),
      entry(FFO.DESCRIPCION, "@s20").prompt("&Descripción :").message("Descripcion de Forma Farmaceutica"),
  };
  return formWindow("Actualiza Forma Faramcéutica", fields);
}

}  // namespace qarn1
