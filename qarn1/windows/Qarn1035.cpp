#include "qarn1/variables/Windows.h"

namespace qarn1 {

/// The form of a variable of an item.
Window Qarn1035(Field& day) { return variableFormWindow("Registro de Variables de Articulos", "Articulo :", day); }

}  // namespace qarn1
