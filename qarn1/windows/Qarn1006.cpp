/*
 * Lays out an item's heading, taken from the ART buffer and not editable, over two boxes of
 * buttons that lead to its related data.
 */
#include "qarn1/items/Windows.h"

namespace qarn1 {

/// The complementary data of an item.
Window Qarn1006() {
  const Controls item = {
      display(ART.ARTICULO, "@s16").prompt("Artículo :"),
      display(ART.DESCRIPCION, "@s60").prompt("Descripción :"),
      display(ART.PRESENTACION, "@s40").prompt("Presentación :"),
  };
  // Procedures attach to buttons by these names, so a button keeps its number when moved; the gaps
  // at 6 and 8 are harmless.
  const Controls left = {
      button("?Button2", "Duplicar a Bodega"),
      button("?Button3", "Descripciones"),
      button("?Button4", "Listas de Precios"),
      button("?Button5", "Cambios de Precios"),
  };
  const Controls right = {
      button("?Button7", "Variables"),
      button("?Button9", "Artículos de Costeo"),
      button("?Button10", "Rutas de Distribucion"),
  };
  return window("Datos Complementarios del Articulo",
                {stack(item), line({box("", left), box("", right)}), line({spring(), closeButton()})});
}

}  // namespace qarn1
