/*
 * Offers the open periods for selection: of the shared list it keeps the rows whose ESTADO is
 * blank.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/PeriodList.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void SlcCAIa() {
  Procedure window("SlcCAIa", Qarn1103());
  window.help("Los períodos abiertos de la bodega actual, para elegir uno.");
  browsePeriods(window).onValidateRecord([] { return CAI.ESTADO.isBlank(); });
  window.Run();
}

}  // namespace qarn1
