#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The form of a branch.
Window Qarn1064() {
  const Controls fields = {
      line({display(SCE.IDTERCERO, "@s20").prompt("Empleador :"), display(PRO.RAZONSOCIAL, "@s60")}),
      entry(SCE.IDSUCURSAL, "@s3").prompt("Sucursal :").hint("Código Sucursal"),
      // The tip speaks of a bank, and is kept.
      entry(SCE.DESCRIPCION, "@s30").prompt("Descripción :").hint("Descripción o Nombre del Banco"),
      entry(SCE.DIR_TRABAJO, "@s35").prompt("Dirección :").hint("Dirección donde trabaja"),
  };
  return formWindow("Registro de Sucursales", fields);
}

}  // namespace qarn1
