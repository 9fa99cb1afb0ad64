#include "qarn1/lots/Windows.h"

namespace qarn1 {

/// The list of lots.
Window Qarn1068() {
  const Columns columns = {
      column("Lote de Control", LIV.LOTENROINTERNO, "@s40"),
      column("Nro del Lote", LIV.NROLOTE, "@s20"),
      column("Provedor", LIV.IDTERCERO, "@s20"),  // the spelling is kept
      receiptDateColumn(),
      expiryDateColumn(),
      column("Recibido como", LIV.TIPORECIBO, "@s1"),
  };
  const Controls page = {
      tab("?Tab1", "Por Lote", {lotNumberShown(asLotNumber(locator(LIV.LOTENROINTERNO, "@s20")))}),
      browseList("?Browse:1", columns),
      updateButtons(),
  };
  return window("  Lotes de Inventarios", {sheet("?CurrentTab", page), closeButtons()})
      .order({"?Browse:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CurrentTab", "?LIV:LOTENROINTERNO",
              "?Close", "?Help"});
}

}  // namespace qarn1
