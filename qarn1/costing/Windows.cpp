/*
 * Builds the parts that costing windows are put together from: a line for the item in hand, a list
 * of products and the frame around a tree. Values come from the shared record buffers or from
 * fields that the caller passes in.
 */
#include "qarn1/costing/Windows.h"

namespace qarn1 {

Control itemInHand(std::string codePicture) {
  return line({display(ART.COMPANIA, "@s2"), display(ART.BODEGA, "@s2"), display(ART.ARTICULO, std::move(codePicture)),
               display(ART.DESCRIPCION, "@s60")});
}

Control productList(Field& typeWord, Columns figures) {
  Columns columns = {
      column("Artículo", POCO.ARTICULO, "@s16"),
      column("Descripcion", ART.DESCRIPCION, "@s60"),
      column("Tipo", POCO.TIPO, "@s1").under("Del Tipo"),
      column("Tipo", typeWord, "@s20").under("Del Tipo"),
      column("Cantidad", POCO.CANTIDAD, "@n10.2"),
      column("Ruta de la Imagen", POCO.RUTAIMAGEN, "@s254"),
      column("Instrucciones", POCO.INSTRUCCIONES, "@s255"),
  };
  // The last three columns are quantity, image path and instructions, so this position falls right
  // after the type word. A column added behind the quantity would need a larger offset; empty
  // `figures` insert nothing.
  columns.insert(columns.end() - 3, figures.begin(), figures.end());
  return browseList("?BROWSE:1", columns).size(0, 4);
}

Window treeWindow(std::string title, Field& rowText, Control above, std::optional<Control> detail) {
  // The tip is the system's own, though the rows are no procedures.
  const Control tree =
      list("?LIST1", {column("", rowText, "@s100")}).style(ListStyle::Tree).tip("Nombre del Procedimiento").size(125);
  Controls buttons = {button("?Button7", "&Expandir"), button("?Button8", "Contraer"), spring()};
  // Pushed here, the control stands between the spring and Imprimir.
  if (detail) buttons.push_back(detail->hint("Dtellado"));  // misspelt, and kept
  buttons.insert(buttons.end(), {button("?Button5", "Imprimir"), closeButton("?Button4")});
  return window(std::move(title),
                {sheet("?SHEET1", {tab("?TAB1", "", {std::move(above), tree})}), line(std::move(buttons))});
}

}  // namespace qarn1
