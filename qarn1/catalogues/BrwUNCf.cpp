/*
 * Edits a commercial unit for BrwUNC, giving a new record the unit in GLO.UND.
 */
#include "qarn1/catalogues/CommercialUnitForm.h"
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void BrwUNCf() {
  CommercialUnitForm form("BrwUNCf", Qarn1091());
  form.primesScope();
  form.onPrimeFields([] { UNC.UND = GLO.UND; });
  form.Run();
}

}  // namespace qarn1
