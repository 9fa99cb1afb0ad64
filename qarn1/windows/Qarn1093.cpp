#include "qarn1/variables/Windows.h"

namespace qarn1 {

/// The list of the variables of a third party.
Window Qarn1093(Field& shownValue) { return variableListWindow("  Variables de Terceros", "Tercero", shownValue); }

}  // namespace qarn1
