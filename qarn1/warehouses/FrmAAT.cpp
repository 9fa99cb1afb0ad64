/*
 * Adds or changes a grouping. A new one starts as type A, which groupsItems() takes as a grouping
 * of items.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void FrmAAT() {
  UpdateForm form("FrmAAT", Qarn1001(), AAT, {"Insertando Agrupaciones", "Cambiando Agrupaciones"});
  form.help("Una agrupación de la bodega actual. Su tipo dice si sus componentes son artículos o transacciones.");
  form.primesScope();
  form.onPrimeFields([] { AAT.TIPO = "A"; });
  form.Run();
}

}  // namespace qarn1
