#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The selection list of all periods.
Window Qarn1105() { return periodSelection("Períodos de Inventario", "Compañia :", "Còdigo de la Bodega"); }

}  // namespace qarn1
