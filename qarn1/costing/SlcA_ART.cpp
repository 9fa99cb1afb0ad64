/*
 * Lets the user pick an item of the current warehouse as a component, by code or by description.
 */
#include "qarn1/costing/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void SlcA_ART() {
  Procedure window("SlcA_ART", Qarn1041());
  window.help("Los artículos de la bodega, para elegir un componente. No aparece el artículo que se está formulando.");
  // The validation drops the item in GLO.ARTICULO, which BrwPOCO sets beforehand.
  window.browse("?BROWSE:1", A_ART)
      .order(A_ART.ARTLLAVE, "?A_ART:ARTICULO")
      .stepping()
      .order(A_ART.ARTLLAVE5, "?A_ART:DESCRIPCION")
      .range(inCurrentWarehouse(A_ART))
      .selects()
      .onValidateRecord([] { return A_ART.ARTICULO != GLO.ARTICULO; });
  window.Run();
}

}  // namespace qarn1
