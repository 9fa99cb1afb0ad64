#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The form of a class of identity documents.
Window Qarn1077() {
  const Controls fields = {
      entry(DCT.CLASE_DCTO, "@s1").prompt("Clase de Documento :").hint("Clase de Documento de Identidad"),
      entry(DCT.DESCRIPCION, "@s30").prompt("Descripcion :"),
  };
  return formWindow("Registro de Clases de Documentos de Indentidad", fields);  // the misspelling is kept
}

}  // namespace qarn1
