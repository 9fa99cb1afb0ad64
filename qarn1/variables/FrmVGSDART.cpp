/*
 * Runs the shared value form in window Qarn1035 on the VGSD buffer.
 */
#include "qarn1/Qarn1.h"
#include "qarn1/variables/Variables.h"
#include "qarn1/variables/Windows.h"

namespace qarn1 {

void FrmVGSDART() { updateVariable("FrmVGSDART", Qarn1035); }

}  // namespace qarn1
