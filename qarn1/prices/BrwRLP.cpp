/*
 * Shows the RLP rows of the item in the ART buffer, so ART must hold that item before the window
 * opens.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/prices/Windows.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

void BrwRLP() {
  CString<11> kind{"LOC:TIPO"};  // the column "Tipo" is always empty
  Procedure window("BrwRLP", Qarn1032(kind));
  window.help("Los precios del artículo en cada lista y moneda.");
  // MND is read again for each queued row, so it matches that price's currency.
  window.browse("?Browse:1", RLP)
      .order(RLP.RLPLLAVE1, "?RLP:LISTA_PRECIOS")
      .range({{RLP.IDENTIFICADOR, ART.ARTICULO}})
      .onSetQueueRecord([] { fetchInScope(MND.MNDLLAVE, {RLP.MONEDA_PATRON}); })
      .selects()
      .updatesWith(FrmRLP)
      .withoutPopup();
  window.Run();
}

}  // namespace qarn1
