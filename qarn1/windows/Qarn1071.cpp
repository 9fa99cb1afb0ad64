#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The warehouse form.
Window Qarn1071() {
  const Controls fields = {
      display(BDG.COMPANIA, "@s2"),
      entry(BDG.BODEGA, "@s5").prompt("Bodega :").hint("Código de la Bodega"),
      entry(BDG.DESCRIPCION, "@s40").prompt("Descripcion :").hint("Descripción de la Bodega"),
      option(BDG.TIPO_COSTO, "Tipo de Costo", {radio("Histórico"), radio("Standard")}).hint("Tipo de Costo"),
      entry(BDG.UBICACION, "@s20").prompt("&Ubicación :").message("Ubicación Geográfica").withButton("?Button6"),
      entry(BDG.CBTE_NORMAL, "@s20")
          .prompt("Comprobante Contable :")
          .message("Clase de Comprobantes")
          .tip("Comprobante Movimiento")
          .withButton("?CallLookup"),
      entry(BDG.MBODEGA, "@s2").prompt("Modelo :").hint("Modelo").readOnly(),
  };
  return formWindow("  Registro de Bodegas", fields);
}

}  // namespace qarn1
