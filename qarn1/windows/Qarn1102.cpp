/*
 * Pairs item columns with the monthly balance columns of SAIL and hands both to balancesWindow,
 * which gets the item tabs for all item orders as well. The type column shows a field that the
 * caller supplies; the other columns defined here read the ART and SAIL buffers directly.
 */
#include "qarn1/lots/Windows.h"

namespace qarn1 {

/// The items with the monthly balances of their lots.
Window Qarn1102(Field& kind) {
  const Columns columns = itemColumns({
      column("Descripcion Alterna", ART.DESCALTERNA, "@s80").under("ALTERNAS"),
      column("Identificacion Alterna", ART.IDALTERNA, "@s20").under("ALTERNAS"),
      column("Grupo", ART.GRUPO, "@s2"),
      column("SubGrupo", ART.SUBGRUPO, "@s4"),
      column("Estante", ART.ESTANTE, "@s2"),
      column("Tipo", kind, "@s10"),
      lastTransactionColumn(),
      column("Unidad", ART.UND, "@s4"),
  });
  // Existencia is not the month-end stock by itself: stockOf adds Q_INICIAL to EXIST, so 10 and 5
  // here mean 15.
  const Columns balances = {
      column("Lote de Control", SAIL.LOTENROINTERNO, "@s40"),
      column("Año", SAIL.ANO, "@s4"),
      column("Mes", SAIL.MES, "@n02"),
      column("Cantidad Inicial", SAIL.Q_INICIAL, "@n12.2"),
      column("Existencia", SAIL.EXIST, "@n12.2"),
      column("Costo_Inicial", SAIL.COSTO_I, "@n14.2"),
      column("Costo", SAIL.COSTO, "@n14.2"),
  };
  // Several of these names belong to controls made inside the shared builders, so a rename there
  // must be repeated here.
  return balancesWindow("Existencias de Lotes de Artículos Por Bodega", itemTabs(allItemOrders(), ItemWording::Master),
                        columns, "Saldos de Articulos por Lotes", balances)
      .order({"?BROWSE:1", "?Select:2", "?Close", "?Help", "?SHEET2", "?LIST", "?CURRENTTAB", "?ART:ARTICULO",
              "?ART:DESCRIPCION", "?ART:PRESENTACION", "?ART:DESCALTERNA", "?ART:IDALTERNA"});
}

}  // namespace qarn1
