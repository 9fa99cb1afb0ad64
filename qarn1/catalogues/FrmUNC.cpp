/*
 * Edits a commercial unit for BrwUNI, adding no priming of its own.
 */
#include "qarn1/catalogues/CommercialUnitForm.h"
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void FrmUNC() { CommercialUnitForm("FrmUNC", Qarn1054()).Run(); }

}  // namespace qarn1
