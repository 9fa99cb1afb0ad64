#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The look-up of employees by category. Only its procedure sets it apart from the plain one.
Window Qarn1059() { return Qarn1106(); }

}  // namespace qarn1
