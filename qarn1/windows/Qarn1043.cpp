/*
 * Builds the picker for sub-products, searched by item code. The rows read the A_POCO and A_ART
 * records, and Tipo shows the one-character code itself rather than a word.
 */
#include "qarn1/costing/Windows.h"

namespace qarn1 {

/// The selection list of sub-products.
Window Qarn1043() {
  const Columns columns = {
      column("Artículo", A_POCO.ARTICULO, "@s16"),
      column("Descripcion", A_ART.DESCRIPCION, "@s60"),
      column("Tipo", A_POCO.TIPO, "@s1"),
  };
  const Controls page = {
      tab("?TAB1", "Por Articulo", {locator(A_POCO.ARTICULO, "@s16").prompt("Artículo :")}),
      browseList("?BROWSE:1", columns),
  };
  return window("Productos de Costeo", {sheet("?CURRENTTAB", page), closeButtons({selectButton()})})
      .order({"?BROWSE:1", "?Select:2", "?A_POCO:ARTICULO", "?Close", "?Help"});
}

}  // namespace qarn1
