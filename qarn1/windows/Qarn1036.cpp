#include "qarn1/variables/Windows.h"

namespace qarn1 {

/// The list of the variables of an item.
Window Qarn1036(Field& shownValue) { return variableListWindow("  Variables de Articulos", "Articulo", shownValue); }

}  // namespace qarn1
