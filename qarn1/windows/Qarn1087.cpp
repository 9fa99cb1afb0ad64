#include "qarn1/lots/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// The lots with stock of an item that is chosen in the window.
Window Qarn1087(Field& stock) {
  const Columns columns = {
      column("Articulo", ARTL.ARTICULO, "@s16"),
      column("Lote de Control", LIV.LOTENROINTERNO, "@s40"),
      column("Nro del Lote", LIV.NROLOTE, "@s20"),
      receiptDateColumn(),
      expiryDateColumn(),
      column("Existencia", stock, "@n-12.2"),
      column("Zona", LIV.GRUPO, "@s12"),
      column("Ubicación", LIV.SUBGRUPO, "@s12"),
  };
  const Control item = entry(GLO.ARTICULO, "@s16")
                           .prompt("Articulo :")
                           .search()
                           .withButton("?CallLookup", "...", {itemDescriptionDisplay()});
  const Controls page = {
      tab("?Tab1", "Por Lote",
          {itemPresentationDisplay(), asLotNumber(locator(ARTL.LOTENROINTERNO, "@s40").named("?LIV:LOTENROINTERNO"))}),
      browseList("?Browse:1", columns),
      line({selectButton(), spring(), changeButton()}),
  };
  return window("  Lotes por Articulo", {item, sheet("?CurrentTab", page), closeButtons()})
      .order({"?GLO:ARTICULO", "?CallLookup", "?Browse:1", "?Select:2", "?Change:3", "?CurrentTab",
              "?LIV:LOTENROINTERNO", "?Close", "?Help"});
}

}  // namespace qarn1
