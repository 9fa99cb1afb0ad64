#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The selection list of closed periods.
Window Qarn1104() { return periodSelection("Períodos de Inventario Cerrados", "Código de la Compañia :", "Bodega"); }

}  // namespace qarn1
