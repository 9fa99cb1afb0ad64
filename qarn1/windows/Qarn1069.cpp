#include "qarn1/lots/Windows.h"

namespace qarn1 {

/// The plain form of a lot.
Window Qarn1069() {
  const Controls fields = {
      lotNumberShown(asLotNumber(entry(LIV.LOTENROINTERNO, "@s40").readOnly())),
      supplierNumberEntry(),
      supplierEntry(),
      receiptDateEntry(),
      expiryDateEntry(),
  };
  return formWindow("Registro de Lotes de Inventarios", fields, "&General")
      .secures({"?LIV:LOTENROINTERNO", "?LIV:NROLOTE", "?LIV:IDTERCERO", "?CallLookup", "?LIV:FECHARECIBO", "?Button4",
                "?Button5", "?LIV:FECHAVENCMTO", "?OK", "?Cancel", "?Help"});
}

}  // namespace qarn1
