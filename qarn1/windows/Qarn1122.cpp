/*
 * Puts an item list with its tabs over a read-only box of instructions, and adds buttons for
 * formulation and simulation to the closing row. Item data come from ART and the formulation's
 * texts from POCO, while the kind word and the photo are fields that the caller supplies.
 */
#include "qarn1/items/ItemList.h"
#include "qarn1/items/Windows.h"
#include "suite/dictionary/Costing.h"

namespace qarn1 {

/// The items that may have a formulation, with its instructions and its photo.
Window Qarn1122(Field& kindWord, Field& photo) {
  // INSTRUCCIONES is a list column as well as the text box below; both read the same POCO field.
  const Columns columns = {
      column("Articulo", ART.ARTICULO, "@s16"),
      column("Descripción", ART.DESCRIPCION, "@s60"),
      column("Presentacion", ART.PRESENTACION, "@s40"),
      alternateDescriptionColumn(),
      alternateIdColumn(),
      column("Tipo", kindWord, "@s10"),
      column("Marca", ART.MARCA, "@s15"),
      lastTransactionColumn(),
      column("Instrucciones", POCO.INSTRUCCIONES, "@s255"),
      column("Ruta de la Imagen", POCO.RUTAIMAGEN, "@s254"),
  };
  // The photo and its button are passed to itemTabs instead of being added to the page, so that
  // builder decides where they stand.
  Controls page = itemTabs(allItemOrders(), ItemWording::Enquiry,
                           {image("?IMAGE1", photo).size(24, 7), button("?Button6", "Foto")});
  // Added after the tabs, the list is shared by all the orders.
  page.push_back(browseList("?BROWSE:1", columns));
  const Controls controls = {
      sheet("?CURRENTTAB", page),
      textBox(POCO.INSTRUCCIONES).hint("Instrucciones").readOnly(),
      closeButtons({selectButton(), button("?Button4", "Formulacion"), button("?Button5", "Simulacion")}),
  };
  return window("Consulta de Formulacion de Articulos", controls)
      .order({"?BROWSE:1", "?Select:2", "?CURRENTTAB", "?ART:ARTICULO", "?Button6", "?ART:DESCRIPCION",
              "?ART:PRESENTACION", "?ART:DESCALTERNA", "?ART:IDALTERNA", "?Close", "?Help", "?POCO:INSTRUCCIONES",
              "?Button4", "?Button5"});
}

}  // namespace qarn1
