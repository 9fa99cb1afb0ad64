#pragma once

#include "platform/classes/StandardControls.h"
#include "suite/dictionary/Catalogues.h"

// The window structures of the item catalogues.

namespace qarn1 {

Window Qarn1045();  // FrmETN
Window Qarn1046();  // BrwETN

}  // namespace qarn1
