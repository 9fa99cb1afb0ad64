#pragma once

#include <string>

#include "platform/classes/StandardControls.h"
#include "suite/dictionary/Catalogues.h"

// The window structures of the item catalogues. Their texts are the ones that users know, misspellings included.

namespace qarn1 {

Window Qarn1023();  // BrwDES
Window Qarn1024();  // FrmDES
Window Qarn1025();  // FrmRDC
Window Qarn1026();  // BrwRDC
Window Qarn1045();  // FrmETN
Window Qarn1046();  // BrwETN
Window Qarn1048();  // BrwGSI
Window Qarn1049();  // FrmFFO
Window Qarn1050();  // BrwFFO
Window Qarn1051();  // FrmGSI
Window Qarn1052();  // FrmUNI
Window Qarn1053();  // BrwUNI
Window Qarn1054();  // FrmUNC
Window Qarn1088();  // BrwUEP
Window Qarn1089();  // FrmUEP
Window Qarn1090();  // BrwUNC
Window Qarn1091();  // BrwUNCf

/// What both lists of commercial units show.
Columns commercialUnitColumns();
/// The entries of both forms of a commercial unit. Each prompt ends in `colon`.
Controls commercialUnitEntries(const std::string& colon, Controls besideUnit = {});

}  // namespace qarn1
