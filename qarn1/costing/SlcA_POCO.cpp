#include "qarn1/costing/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void SlcA_POCO() {
  Procedure window("SlcA_POCO", Qarn1043());
  window.help(
      "Los artículos de la bodega que tienen formulación, para elegir un subproducto. "
      "No aparece el artículo que se está formulando.");
  // Each row also fetches its item into A_ART, so that the item's own data goes with the product's
  // code.
  window.browse("?BROWSE:1", A_POCO)
      .order(A_POCO.POCOLLAVE, "?A_POCO:ARTICULO")
      .stepping()
      .range(inCurrentWarehouse(A_POCO))
      .SetFilter("A_POCO:TIPO = 'I'")
      .selects()
      .onValidateRecord([] { return A_POCO.ARTICULO != GLO.ARTICULO; })
      .onSetQueueRecord([] { fetchInScope(A_ART.ARTLLAVE, {A_POCO.ARTICULO}); });
  window.Run();
}

}  // namespace qarn1
