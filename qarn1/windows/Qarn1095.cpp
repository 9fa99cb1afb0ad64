#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The form of a warehouse's exit-request parameters.
Window Qarn1095() {
  const Controls fields = {
      entry(VSS.BODEGA, "@s2").prompt("Bodega :").withButton("?CallLookup"),
      entry(VSS.TRANS, "@s2")
          .prompt("Transacción de Inventarios :")
          .tip("Transacción de Inventarios")
          .withButton("?CallLookup:2"),
      entry(VSS.TRANSDEV, "@s2")
          .prompt("Transaccion de Devolucion :")
          .tip("Transaccion de Devolucion")
          .withButton("?CallLookup:4"),
      entry(VSS.COMPROBANTE, "@s20")
          .prompt("Comprobante Contable :")
          .tip("Número del Comprobante Contable")
          .withButton("?CallLookup:3"),
      check(VSS.INDSOPORTE, "Imprime Soporte ?").tip("Imprime Soporte"),
      check(VSS.INDMSJMIN, "Mensaje de Stock Minimo ?").tip("Mensaje de Stock Minimo"),
      check(VSS.INDSLCBODEGA, "Permite Seleccionar Bodega ?").tip("Seleccionar Bodega"),
      check(VSS.INDENTREGABDG, "Entrega de Otras Bodegas ?").tip("Entrega por Otra Bodega ?"),
  };
  return formWindow("Registro de Parametros de Solicitudes de Salida", fields);
}

}  // namespace qarn1
