#include "qarn1/variables/Windows.h"

namespace qarn1 {

/// The list of the variables of a transaction type.
Window Qarn1014(Field& shownValue) {
  return variableListWindow("  Variables de Transacciones", "Transacciones", shownValue);
}

}  // namespace qarn1
