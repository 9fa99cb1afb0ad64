#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The form of a supply group.
Window Qarn1057() {
  const Controls fields = {
      entry(GSA.UPG, "@s2").prompt("Grupo :").hint("Unión Proveedor Grupo"),
      entry(GSA.DESCRIPCION, "@s45").prompt("Descripcion :").hint("Descripción de la UPG"),
      entry(GSA.COMPRADOR, "@s20").prompt("Comprador:").hint("Código del Comprador").withButton("?CallLookup"),
  };
  return cancelFormWindow("Registro de Grupos de Suministros", fields);
}

}  // namespace qarn1
