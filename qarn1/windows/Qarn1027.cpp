#include "qarn1/prices/Windows.h"

namespace qarn1 {

/// The list of price-list definitions. Its headings are kept as users know them, misleading ones included. Its
/// columns go to the left, the list's number too, save the last one, whose heading still does.
Window Qarn1027() {
  const Columns columns = {
      column("Lista", LIP.LISTA_PRECIOS, "@n2").left(),
      column("Uso", LIP.USO, "@s20"),
      column("compania", LIP.IDENTIFICADOR, "@s20"),
      column("tipo de Dependencia", LIP.TIPO_DEPENDENCIA, "@s10"),
      column("TRC_ADM", LIP.TRC_ADM, "@s255"),
      column("Tipo de Itemas", LIP.TIPO_ITEMS, "@s20"),
      column("ENTIDAD_ASOCIADA", LIP.ENTIDAD_ASOCIADA, "@s10"),
      column("CDGCIA", LIP.CDGCIA, "@s2"),
      column("CNSLIP", LIP.CNSLIP, "@n-14").headedLeft(),
  };
  const Controls page = {
      tab("?TAB1", "Listas", {locator(LIP.LISTA_PRECIOS, "@n2").prompt("Lista:").hint("Item de la Lista de Precios")}),
      browseList("?Browse:1", columns),
      updateButtons(),
  };
  return window("  Definición de Listas de Precios por Articulos",
                {sheet("?CURRENTTAB", page), closeButtons({button("?Button7", "Duplicar A Bodega")})})
      .order({"?Browse:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?LIP:LISTA_PRECIOS", "?Close", "?Help",
              "?Button7"});
}

}  // namespace qarn1
