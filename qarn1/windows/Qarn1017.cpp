/*
 * Builds the form in which a transaction type is attached to a route line. The line's nine
 * classification codes are shown only as descriptions found through levels, and PORP.TRANS is the
 * one field that can be typed or looked up.
 */
#include "qarn1/transactions/StructureLevels.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

/// The form of a route line's transaction type.
Window Qarn1017(StructureLevels& levels) {
  // Captures levels by reference, so the lambda must not outlive this call; it is used only while
  // fields is being built.
  const auto described = [&](const Field& code) { return display(levels.of(code).description, "@s35"); };
  const Controls fields = {
      display(PORC.DESCRIPCION, "@s50"),
      line({
          stack({described(PORE.CCOSTO), described(PORE.UBICACION), described(PORE.AREA), described(PORE.GRUPO),
                 described(PORE.SECCION)}),
          stack({described(PORE.PROYECTO), described(PORE.DPTO), described(PORE.SUCURSAL), described(PORE.SUBGRUPO)}),
      }),
      entry(PORP.TRANS, "@s2")
          .prompt("Transacción :")
          .hint("Codigo de la Transacción")
          .withButton("?CallLookup:2", "...", {display(TRA.DESCRIPCION, "@s40")}),
  };
  return cancelFormWindow("Registro de Transacciones por Proceso", fields)
      .order({"?CallLookup:2", "?PORP:TRANS", "?OK", "?Cancel", "?Help"});
}

}  // namespace qarn1
