/*
 * Shows two linked lists, the current warehouse's units and the commercial units of the
 * highlighted one, each with its own form for edits.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void BrwUNI() {
  Procedure window("BrwUNI", Qarn1053());
  window.help(
      "A la izquierda, las unidades en que la bodega actual cuenta sus artículos. A la derecha, las unidades "
      "comerciales de la unidad resaltada, que se borran con ella.");
  BrowseClass& units = window.browse("?BROWSE:1", UNI)
                           .order(UNI.UNILLAVE, "?UNI:UND")
                           .range(inCurrentWarehouse(UNI))
                           .selects()
                           .updatesWith(FrmUNI);
  // Not selectable, unlike the list above: a caller such as BrwUNC picks a warehouse unit here.
  window.browse("?LIST", UNC).order(UNC.UNCLLAVE).childOf(units).updatesWith(FrmUNC, "");
  window.Run();
}

}  // namespace qarn1
