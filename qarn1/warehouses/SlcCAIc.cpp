/*
 * Offers the closed periods for selection: any ESTADO that is not blank counts as closed, whatever
 * its letter.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/PeriodList.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void SlcCAIc() {
  Procedure window("SlcCAIc", Qarn1104());
  window.help("Los períodos cerrados de la bodega actual, para elegir uno.");
  browsePeriods(window).onValidateRecord([] { return !CAI.ESTADO.isBlank(); });
  window.Run();
}

}  // namespace qarn1
