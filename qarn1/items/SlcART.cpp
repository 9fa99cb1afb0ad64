/*
 * Lets the user pick one of the current warehouse's items, listed in any of the five orders.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/items/ItemList.h"
#include "qarn1/items/Windows.h"

namespace qarn1 {

void SlcART() {
  // Declared before the window, because the structure and the row callback both refer to it.
  CString<11> kindWord{"LOC:TIPO"};
  Procedure window("SlcART", Qarn1004(kindWord));
  window.help(
      "Los artículos de la bodega actual. Cada pestaña los ordena por un dato: escriba su comienzo, respetando las "
      "mayúsculas, y pulse Intro para ir al primero que coincida.");
  browseItems(window, allItemOrders(), kindWord);
  window.Run();
}

}  // namespace qarn1
