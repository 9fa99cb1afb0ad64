#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The form of a credit limit.
Window Qarn1062() {
  // The tips say "Proveedor" for the client, and are kept.
  const Controls fields = {
      line({entry(PCU.IDTERCERO, "@s20").prompt("&Tercero :").hint("Proveedor"), display(PRO.RAZONSOCIAL, "@s60")}),
      entry(PCU.CUPO, "@n2").prompt("&Cupo :").hint("Item de Cupo por Proveedor"),
      entry(PCU.MONTO, "@n15").prompt("&Monto :").hint("Monto total del Cupo de Crédito"),
  };
  return formWindow("Registro de Cupos de Credito", fields);
}

}  // namespace qarn1
