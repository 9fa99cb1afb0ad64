/*
 * Runs the shared variable list for the party in PRO, filtered to the use "Tercero".
 */
#include "qarn1/Qarn1.h"
#include "qarn1/variables/Variables.h"
#include "qarn1/variables/Windows.h"
#include "suite/dictionary/Parties.h"

namespace qarn1 {

void BrwVGSDPRO() { browseVariables("BrwVGSDPRO", Qarn1093, "Tercero", PRO.IDTERCERO, FrmVGSDPRO); }

}  // namespace qarn1
