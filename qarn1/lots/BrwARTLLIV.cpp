#include "qarn1/frame/Frame.h"
#include "qarn1/lots/ItemLots.h"
#include "qarn1/lots/Windows.h"

namespace qarn1 {
namespace {

/// The window shows the item in the buffer, so a look-up that is left without a pick must not leave its own there.
void pickItem() {
  const Row shown = ART.snapshot();
  SlcART();
  if (GlobalResponse != Response::Completed) ART.restore(shown);
}

}  // namespace

void BrwARTLLIV() {
  Real stock{"loc:exist"};
  Procedure window("BrwARTLLIV", Qarn1087(stock));
  window.help(
      "Escriba o elija un artículo para ver sus lotes con existencia en el mes de hoy. «Cambiar» abre el lote, para "
      "corregir sus datos o pasar una parte de su existencia a un lote nuevo.");
  browseItemLots(window, "?LIV:LOTENROINTERNO", Join::Inner)
      .updatesWith(FrmLIVARTL)
      .onValidateRecord([] { return linkStockToday() > 0; })
      .onSetQueueRecord([&] { stock = linkStockToday(); })
      .onAsk([&](Request) {
        LotStockBeforeChange = stock;
        return true;
      });

  for (const std::string_view name : {"?GLO:ARTICULO", "?CallLookup"}) {
    window.onAccepted(name, [&] {
      fetchInScope(ART.ARTLLAVE, {GLO.ARTICULO});
      window.Reset();
    });
  }
  window.lookUp(GLO.ARTICULO, "?CallLookup").in(ART.ARTLLAVE, ART.ARTICULO).pickWith(pickItem);
  window.onAsk([&] {
    if (ART.ARTICULO.isBlank()) window.select("?GLO:ARTICULO");
  });
  window.Run();
}

}  // namespace qarn1
