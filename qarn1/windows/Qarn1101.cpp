#include "qarn1/lots/Windows.h"

namespace qarn1 {

/// The items with their stock of this month, and their monthly balances.
Window Qarn1101(Field& kind, Field& itemStock, Field& stock) {
  const Columns columns = itemColumns({
      column("Existencia", itemStock, "@n-18.2"),
      alternateDescriptionColumn(),
      alternateIdColumn(),
      column("Grupo", ART.GRUPO, "@s2"),
      column("SubGrupo", ART.SUBGRUPO, "@s4"),
      column("Estante", ART.ESTANTE, "@s2"),
      column("Tipo", kind, "@s10"),
      lastTransactionColumn(),
  });
  return itemBalancesWindow(columns, stock, "@n-14.2", {button("?Button4", "Consultar Costeo").icon("Consultar.ico")});
}

}  // namespace qarn1
