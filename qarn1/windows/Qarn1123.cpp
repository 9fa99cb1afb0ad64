#include "qarn1/items/Windows.h"

namespace qarn1 {

/// The photo of an item, enlarged. The title's spelling is the system's own.
Window Qarn1123(Field& photo) {
  const Controls controls = {
      line({display(ART.ARTICULO, "@s16"), display(ART.DESCRIPCION, "@s60")}),
      image("?IMAGE1", photo).size(70, 26),
      line({spring(), closeButton()}),
  };
  return window("Zoom de lla foto del Articulo", controls);
}

}  // namespace qarn1
