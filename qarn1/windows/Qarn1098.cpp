#include "qarn1/costing/Windows.h"

namespace qarn1 {

/// The tree of a formulation for another batch quantity.
Window Qarn1098(TreeLocals& tree, Field& quantity, Field& factor) {
  const Control batch = line({
      entry(quantity, "@n10.2").prompt("Cantidad :").hint("Cantiuda"),                            // misspelt, and kept
      display(factor, "@n-17.6"), spring(), check(tree.DETALLE, "Detallado ?").hint("Dtellado"),  // misspelt, and kept
  });
  return treeWindow("Simulacion de Formulacion de Articulos", tree.TEXTO, batch)
      .secures({"?loc:qpoco", "?LIST1", "?Button7", "?Button8", "?Button5", "?Button4"});
}

}  // namespace qarn1
