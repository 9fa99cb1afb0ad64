#include "qarn1/lots/Windows.h"

namespace qarn1 {

/// The items with their monthly balances.
Window Qarn1003(Field& kind, Field& stock) {
  const Columns columns = itemColumns({
      column("Descripción", ART.DESCALTERNA, "@s80").under("Alternas"), alternateIdColumn().under("Alternas"),
      column("Grupo", ART.GRUPO, "@s2"), column("SubGrupo", ART.SUBGRUPO, "@s4"),
      column("Unidad de Bodega", ART.UND, "@s4"), column("Estante", ART.ESTANTE, "@s2"), column("Tipo", kind, "@s10"),
      lastTransactionColumn(), column("Unidad", ART.UND, "@s4"),  // the unit has always been shown twice
  });
  return itemBalancesWindow(columns, stock, "@n-18.2");
}

}  // namespace qarn1
