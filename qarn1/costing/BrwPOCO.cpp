/*
 * Lists the costing products of the item in ART and, in a second list, the components of the
 * highlighted product.
 */
#include "qarn1/costing/ProductList.h"
#include "qarn1/costing/Windows.h"
#include "qarn1/frame/Frame.h"
#include "suite/dictionary/Catalogues.h"

namespace qarn1 {

void BrwPOCO() {
  String<20> typeWord{"LOC:DSCPOCO"};
  Procedure window("BrwPOCO", Qarn1039(typeWord));
  window.help(
      "Los productos de costeo del artículo: su formulación (insumo), su mano de obra y su costo indirecto. "
      "Solo la formulación lleva componentes. «Visualizar» muestra su árbol completo, y desde allí se imprime.");
  // SlcA_ART and SlcA_POCO leave out the item in GLO.ARTICULO, so it must be set before a
  // component is picked.
  window.onAsk([] { GLO.ARTICULO = ART.ARTICULO; });

  BrowseClass& products = browseProducts(window, typeWord).updatesWith(FrmPOCO, "?Insert:3", "?Cambiar", "?Delete:3");
  window.browse("?LIST", POCI).order(POCI.POCILLAVE).childOf(products).updatesWith(FrmPOCI, "").onSetQueueRecord([] {
    // Read through A_ART, because ART must keep the item whose products are listed.
    fetchInScope(A_ART.ARTLLAVE, {POCI.ARTICULOP});
    fetchInScope(UNI.UNILLAVE, {POCI.UNIDAD});
  });
  window.Run();
}

}  // namespace qarn1
