/*
 * Lays out the item selection window, with a tab for each item order above one common list.
 */
#include "qarn1/items/ItemList.h"
#include "qarn1/items/Windows.h"

namespace qarn1 {

/// The selection list of items.
Window Qarn1004(Field& kindWord) {
  const Columns columns = {
      column("Articulo", ART.ARTICULO, "@s16"),
      column("Descripción", ART.DESCRIPCION, "@s60"),
      column("Presentacion", ART.PRESENTACION, "@s40"),
      column("Tipo", ART.TIPO, "@s1").under("Tipo"),
      column("Descripcion", kindWord, "@s10").under("Tipo"),
      alternateDescriptionColumn(),
      alternateIdColumn(),
      column("Marca", ART.MARCA, "@s15"),
      lastTransactionColumn(),
  };
  // Not const, because the list is appended after the tabs to lie below them.
  Controls page = itemTabs(allItemOrders(), ItemWording::Enquiry);
  page.push_back(browseList("?BROWSE:1", columns));
  // The tabbing order starts at the list and its select button; the locators named after them come
  // with the tabs from itemTabs().
  return window("Consulta de Articulos", {sheet("?CURRENTTAB", page), closeButtons({selectButton()})})
      .order({"?BROWSE:1", "?Select:2", "?CURRENTTAB", "?ART:ARTICULO", "?ART:DESCRIPCION", "?ART:PRESENTACION",
              "?ART:DESCALTERNA", "?ART:IDALTERNA", "?Close", "?Help"});
}

}  // namespace qarn1
