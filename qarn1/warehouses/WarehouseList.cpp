/*
 * Holds what the warehouse windows share: the list and its code tab, the browse that fills them,
 * and the check of a code that was typed or picked. The browse and the list meet in the control
 * "?BROWSE:1" and in the caller's costType field, which is refilled for each row.
 */
#include "qarn1/warehouses/WarehouseList.h"

#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

Control warehouseList(Field& costType, std::string voucherHeading) {
  const Columns columns = {
      column("Bodega", BDG.BODEGA, "@s2"),
      column("Descripción", BDG.DESCRIPCION, "@s40"),
      column("Tipo de Costo", BDG.TIPO_COSTO, "@s1").under("Tipo de Costo"),
      column("", costType, "@s10").under("Tipo de Costo"),
      column("Modelo", BDG.MBODEGA, "@s2"),
      column("Centro de Costo", BDG.CCOSTO, "@s20"),
      column("Ubicación", BDG.UBICACION, "@s20"),
      column(std::move(voucherHeading), BDG.CBTE_NORMAL, "@s20"),
      column("Compania", BDG.COMPANIA, "@s2"),
  };
  return browseList("?BROWSE:1", columns);
}

Control warehouseCodeTab() {
  return tab("?TAB1", "Por Bodega", {locator(BDG.BODEGA, "@s2").prompt("&Bodega:").hint("Código de la Bodega")});
}

BrowseClass& browseWarehouses(Procedure& window, Field& costType) {
  return window.browse("?BROWSE:1", BDG)
      .order(BDG.BDGLLAVE1, "?BDG:BODEGA")
      .range(inCurrentCompany(BDG))
      .selects()
      .onSetQueueRecord([&costType] {
        // H reads "Historico", S "Standard", and anything else, blank included, "Indefinido".
        costType = BDG.TIPO_COSTO == "H" ? "Historico" : BDG.TIPO_COSTO == "S" ? "Standard" : "Indefinido";
      });
}

bool verifyWarehouse(const Value& code) {
  // Empties the whole row, so that nothing of the warehouse read before stays beside the new key.
  // The former BDG row is lost even when the check fails.
  BDG.clear();
  BDG.COMPANIA = GLO.CIAUSR;
  BDG.BODEGA = code;
  const Level fetched = Access(BDG).Fetch(BDG.BDGLLAVE);
  // Only Notify brings the message; any other level but Benign returns false without one.
  if (fetched == Level::Notify) message("Bodega Seleccionada No existe ");
  return fetched == Level::Benign;
}

}  // namespace qarn1
