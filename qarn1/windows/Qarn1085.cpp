#include "qarn1/lots/Windows.h"

namespace qarn1 {

/// All the lots of an item.
Window Qarn1085(Field& stock, Field& cost) {
  const Columns columns = {
      column("Lote de Control", ARTL.LOTENROINTERNO, "@s40"),
      column("Nro del Lote", LIV.NROLOTE, "@s40"),
      receiptDateColumn(),
      expiryDateColumn(),
      column("Existencia", stock, "@n20.2"),
      column("Costo", cost, "@n14.4"),
  };
  return itemLotsWindow("Por Lote de Control", "@s20", columns);
}

}  // namespace qarn1
