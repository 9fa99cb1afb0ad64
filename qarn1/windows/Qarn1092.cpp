#include "qarn1/variables/Windows.h"

namespace qarn1 {

/// The form of a variable of a third party.
Window Qarn1092(Field& day) { return variableFormWindow("Registro de Variables de Terceros", "Tercero :", day); }

}  // namespace qarn1
