/*
 * Builds a window with two sheets: the costing products of the item, and under them the component
 * lines of one product. Each sheet has its own insert, change and delete buttons.
 */
#include "qarn1/costing/Windows.h"
#include "suite/dictionary/Catalogues.h"

namespace qarn1 {

/// The costing products of an item, above the lines of the highlighted one.
Window Qarn1039(Field& typeWord) {
  const Controls products = {
      tab("?TAB:2", "Por Tipo"),
      productList(typeWord),
      line({selectButton(), spring(), insertButton(), changeButton("?Cambiar"), deleteButton()}),
  };
  // The two Descripcion columns differ in source: the first names the component through A_ART, the
  // second names its unit through UNI.
  const Columns lineColumns = {
      column("Artículo", POCI.ARTICULOP, "@s19"),     column("Descripcion", A_ART.DESCRIPCION, "@s60"),
      column("Cantidad", POCI.CANTIDAD, "@N12.2"),    column("Unidad", POCI.UNIDAD, "@s20"),
      column("Descripcion", UNI.DESCRIPCION, "@s15"),
  };
  const Controls lines = {
      browseList("?LIST", lineColumns).size(0, 8),
      line({spring(), insertButton("?Insert"), changeButton("?Change"), deleteButton("?Delete")}),
  };
  // The change button above is "?Cambiar" and the one below "?Change", so each can be addressed on
  // its own; a rename has to be repeated in secures.
  const Controls controls = {
      itemInHand(),
      sheet("?CURRENTTAB", products),
      closeButtons({button("?Button10", "Visualizar ")}),
      sheet("?SHEET2", {tab("?TAB2", "Componentes", lines)}),
  };
  return window("Productos de Costeo", controls)
      .secures({"?BROWSE:1", "?Select:2", "?Insert:3", "?Cambiar", "?Delete:3", "?LIST", "?Insert", "?Change",
                "?Delete", "?Button10", "?Close", "?Help"});
}

}  // namespace qarn1
