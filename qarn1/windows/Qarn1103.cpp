#include "qarn1/warehouses/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// The selection list of open periods.
Window Qarn1103() {
  return periodSelection("Períodos de Inventario Abiertos", "Código de la Compañia :", "Còdigo de la Bodega",
                         {spring(), display(GLO.CIAUSR, "@s2")});
}

}  // namespace qarn1
