#include "qarn1/lots/Windows.h"

namespace qarn1 {

/// The form of the link between an item and a lot.
Window Qarn1084() {
  const Controls fields = {
      line({display(ARTL.ARTICULO, "@s16"), itemDescriptionDisplay()}),
      lotNumberShown(asLotNumber(entry(ARTL.LOTENROINTERNO, "@s40"))).withButton("?CallLookup"),
  };
  return formWindow("Registro de Lotes de Articulos", fields);
}

}  // namespace qarn1
