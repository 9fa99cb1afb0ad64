#include "qarn1/costing/Windows.h"

namespace qarn1 {

/// The tree of a formulation, with its search.
Window Qarn1038(TreeLocals& tree, Field& find, Field& exact) {
  const Control search = line({
      check(exact, "").tip("Exactamente").message("Buscar Exactamente"),
      entry(find, "@s255").hint("Buscar").search().size(100),
  });
  return treeWindow("Formulacion de Articulos", tree.TEXTO, search, check(tree.DETALLE, "Detallado"))
      .order({"?LIST1", "?LOC:EXACT", "?loc:find", "?Button7", "?Button8", "?Button5", "?Button4"});
}

}  // namespace qarn1
