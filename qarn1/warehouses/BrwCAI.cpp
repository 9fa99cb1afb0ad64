/*
 * Lists the periods of the current warehouse and offers to copy them to another. The word "CAI"
 * ends up in GLO.COPIA, where it makes the duplication run its calendar step.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/DuplicateButton.h"
#include "qarn1/warehouses/PeriodList.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void BrwCAI() {
  Procedure window("BrwCAI", Qarn1073());
  window.help(
      "El calendario de la bodega actual, con un período por mes. Un período está abierto mientras su estado esté en "
      "blanco. «Duplicar A Bodega» copia a otra bodega los que aún no tenga, con su estado.");
  browsePeriods(window).updatesWith(FrmCAI).withoutPopup();
  duplicateButton(window, "?Button7", "CAI");
  window.Run();
}

}  // namespace qarn1
