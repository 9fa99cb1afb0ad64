#include "qarn1/variables/Windows.h"

namespace qarn1 {

/// The form of a variable of a transaction type.
Window Qarn1013(Field& day) {
  return variableFormWindow("Registro de Variables de Transacciones", "Transacción :", day);
}

}  // namespace qarn1
