/*
 * Builds the list of an item's prices. The item is shown above the sheet that holds the price
 * rows, a locator by list and the shared update buttons. The type column reads the caller's kind
 * field rather than the price record, so kind has to be set for a row before that row is shown.
 */
#include "qarn1/prices/Windows.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

/// The prices of one item.
Window Qarn1032(Field& kind) {
  // Codigo and Descripcion share the heading Moneda, so they read as one group: the code from the
  // price row and the name from the currency record.
  const Columns columns = {
      column("Lista", RLP.LISTA_PRECIOS, "@n2"),
      column("Tipo", kind, "@s10"),
      column("Precio", RLP.PRECIO, "@n15.2"),
      column("Codigo", RLP.MONEDA_PATRON, "@s3").under("Moneda"),
      column("Descripcion", MND.DESCRIPCION, "@s20").under("Moneda"),
      column("CNSLIP", RLP.CNSLIP, "@n-14"),
      column("CodigoUso", RLP.IDENTIFICADOR, "@s20"),
      column("Codigo Item", RLP.CODIGO_ITEM, "@s20"),
      // These two headings do not name their fields; they are kept as they have always been.
      column("compania", RLP.DESCRIPCION_ITEM, "@s2"),
      column("Bodega", RLP.CDG_ENTIDAD_ASOC, "@s2"),
  };
  const Control item =
      line({display(ART.BODEGA, "@s2"), display(ART.ARTICULO, "@s16"), display(ART.DESCRIPCION, "@s60")});
  const Controls page = {
      tab("?TAB1", "Por Articulo",
          {locator(RLP.LISTA_PRECIOS, "@s20").prompt("Lista:").tip("Item de Precio por Articulo")}),
      browseList("?Browse:1", columns),
      updateButtons(),
  };
  return window("  Listas de Precios por Articulos", {item, sheet("?CURRENTTAB", page), closeButtons()})
      .order(
          {"?Browse:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?RLP:LISTA_PRECIOS", "?Close", "?Help"});
}

}  // namespace qarn1
