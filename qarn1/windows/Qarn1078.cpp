#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The list of classes of identity documents.
Window Qarn1078() {
  const Columns columns = {
      column("Clase de Documento de Identidad", DCT.CLASE_DCTO, "@s1"),
      column("Descripcion", DCT.DESCRIPCION, "@s30"),
  };
  const Control code =
      locator(DCT.CLASE_DCTO, "@s1").prompt("Clase de Documento :").hint("Clase de Documento de Identidad");
  return codeBrowse("Clases de Documentos", "Por Clase", code, columns);
}

}  // namespace qarn1
