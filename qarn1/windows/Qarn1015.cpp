/*
 * Lays out the maintenance list of transaction types: the shared sheet with an extra column for
 * INDCNS, update buttons, and one leading to the complementary data.
 */
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

/// The list of transaction types.
Window Qarn1015(Field& kindWord) {
  const Controls controls = {
      transactionTypeSheet(kindWord, {column("Cns", TRA.INDCNS, "@s1")}, updateButtons()),
      closeButtons({button("?Button9", "Datos Complementarios")}),
  };
  return window("Transacciones", controls)
      .order({"?Browse:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Button9", "?TRA:TRANS",
              "?TRA:DESCRIPCION", "?Close", "?Help"});
}

}  // namespace qarn1
