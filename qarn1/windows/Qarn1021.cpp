/*
 * Builds the warehouse picker, with one tab by code and one by description sharing a single list.
 * The caller supplies the search text and the cost type shown in the list.
 */
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The selection list of warehouses, with its search by description.
Window Qarn1021(Field& costType, Field& search) {
  // Buscar is the default button, so Enter after typing a description starts the search.
  const Control searchLine = line({
      entry(search, "@s40").prompt("Descripción :", "?PROMPT2"),
      button("?Button4", "Buscar").icon("select.ico").asDefault(),
  });
  const Controls page = {
      warehouseCodeTab(),
      tab("?TAB2", "Por Descripción", {searchLine}),
      warehouseList(costType, "Comprobante Movimiento"),
  };
  const Control buttons = closeButtons({selectButton(), button("?Button5", "Refrescar Datos").icon("PAPR.ICO")});
  return window("Selección de Bodegas", {sheet("?CURRENTTAB", page), buttons})
      .order({"?BROWSE:1", "?Select:2", "?Close", "?Help", "?Button5", "?CURRENTTAB", "?BDG:BODEGA", "?Button4",
              "?loc:descripcion"});
}

}  // namespace qarn1
