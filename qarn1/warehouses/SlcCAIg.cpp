/*
 * Offers the current warehouse's periods for selection, using the shared list without a validation
 * of its own.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/PeriodList.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void SlcCAIg() {
  Procedure window("SlcCAIg", Qarn1105());
  window.help("Todos los períodos de la bodega actual, abiertos y cerrados, para elegir uno.");
  browsePeriods(window);
  window.Run();
}

}  // namespace qarn1
