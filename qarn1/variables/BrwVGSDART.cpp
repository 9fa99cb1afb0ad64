/*
 * Runs the shared variable list for the item in ART, filtered to the use "Articulos".
 */
#include "qarn1/Qarn1.h"
#include "qarn1/variables/Variables.h"
#include "qarn1/variables/Windows.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

void BrwVGSDART() { browseVariables("BrwVGSDART", Qarn1036, "Articulos", ART.ARTICULO, FrmVGSDART); }

}  // namespace qarn1
