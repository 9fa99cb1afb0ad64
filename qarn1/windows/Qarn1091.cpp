#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The commercial-unit form that names its warehouse unit.
Window Qarn1091() {
  return formWindow("  Registro de Unidades Comerciales",
                    commercialUnitEntries(" :", {display(UNI.DESCRIPCION, "@s15")}));
}

}  // namespace qarn1
