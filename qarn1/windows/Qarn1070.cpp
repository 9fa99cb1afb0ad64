#include "qarn1/lots/Windows.h"

namespace qarn1 {

/// The form of a lot with its zone and location.
Window Qarn1070() {
  const Controls fields = {
      lotNumberDisplay(), supplierNumberEntry(),    supplierEntry(),
      receiptDateEntry(), zoneAndLocationEntries(), expiryDateEntry(),
  };
  return formWindow("Registro de Lotes de Inventarios", fields, "&General").secures(placedLotSecurity());
}

}  // namespace qarn1
