#include "qarn1/lots/Windows.h"

namespace qarn1 {

/// The lots of an item that have stock.
Window Qarn1086(Field& stock, Field& cost) {
  const Columns columns = {
      column("Compania", ARTL.COMPANIA, "@s2"),
      column("Bodega", ARTL.BODEGA, "@s2"),
      column("Lote de Control", LIV.LOTENROINTERNO, "@s40"),
      column("Nro del Lote", LIV.NROLOTE, "@s20"),
      receiptDateColumn(),
      expiryDateColumn(),
      column("Existencia", stock, "@n-15.2"),
      column("Costo", cost, "@n14.4"),
  };
  return itemLotsWindow("Por Lote", "@s40", columns);
}

}  // namespace qarn1
