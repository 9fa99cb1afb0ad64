#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The list of classes of third parties.
Window Qarn1076() {
  const Columns columns = {
      column("Clase de Tercero", CLA.CLASE, "@s10"),
      column("Descripción", CLA.DESCRIPCION, "@s45"),
  };
  const Control code = locator(CLA.CLASE, "@s2").prompt("Clase de Tercero :").hint("Clase de Tercero :");
  return codeBrowse("  Clases de Terceros", "Clases de Terceros", code, columns);
}

}  // namespace qarn1
