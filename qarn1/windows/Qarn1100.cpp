#include "qarn1/costing/Windows.h"

namespace qarn1 {

/// The costing products of an item, above its costed components.
Window Qarn1100(CostingLocals& locals) {
  const Columns figures = {
      column("Costo Total", locals.COSTO_POCO, "@n-18.2"),
      column("Existencia", locals.EXIST_POCO, "@n-18.2"),
  };
  CostedComponent& row = locals.component;
  const Columns columns = {
      column("Articulo", row.ARTICULO, "@s16"),       column("Descripción", row.DESCRIPCION, "@s50"),
      column("Existencia", row.EXIST, "@n-18.2"),     column("Cantidad", row.CANTIDAD, "@n10.2"),
      column("Costo Unitario", row.COSTO, "@n-18.2"), column("Costo Total", row.COSTOTOTAL, "@n18.2"),
      column("Prioridad", row.PRIORIDAD, "@n2"),
  };
  const Controls components = {
      list("?LIST3", columns).size(0, 11),
      line({button("?Button10", "Visualizar "), spring(), display(locals.N_POCI, "@n-14").tip("Componentes"),
            display(locals.COSTO_POCO, "@n-18.2").tip("Costo Total")}),
  };
  const Controls controls = {
      itemInHand(),
      sheet("?CURRENTTAB", {tab("?TAB:2", "Por Tipo"), productList(locals.DSCPOCO, figures)}),
      sheet("?SHEET2", {tab("?TAB2", "Componentes", components)}),
      closeButtons({selectButton(), button("?Button5", "Ver Debug")}),
  };
  return window("Productos de Costeo", controls)
      .order({"?BROWSE:1", "?Select:2", "?LIST3", "?Button10", "?Button5", "?Close", "?Help"});
}

}  // namespace qarn1
