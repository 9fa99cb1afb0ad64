#include "qarn1/lots/Windows.h"

namespace qarn1 {

/// The form of a lot with its balance of this month, which moves stock into a derived lot.
Window Qarn1096(Field& stock) {
  const Controls fields = {
      lotNumberDisplay(),
      supplierNumberEntry(),
      supplierEntry(),
      receiptDateEntry(),
      zoneAndLocationEntries(),
      display(stock, "@n-12.2").prompt("Existencia en el Periodo :"),
      entry(SAIL.EXIST, "@n-12").prompt("Existencia :").hint("Cantidad Entrada"),
      display(SAIL.Q_INICIAL, "@n-12.2").prompt("Cantidad Inicial :"),
      expiryDateEntry(),
  };
  return formWindow("Registro de Lotes por Articulo", fields, "&General").secures(placedLotSecurity({"?SAIL:EXIST"}));
}

}  // namespace qarn1
