/*
 * Lays out the form of a reference: its keys and the transaction's description are only displayed,
 * and the related index alone can be typed or looked up.
 */
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

/// The form of a reference.
Window Qarn1010() {
  const Controls fields = {
      line({display(TRR.COMPANIA, "@s2"), display(TRR.BODEGA, "@s2"), display(TRR.TRANS, "@s2"),
            display(TRA.DESCRIPCION, "@s40")}),
      entry(TRR.INDICE, "@s20").prompt("Relación :").message("INDICE RELACIONADO").withButton("?CallLookup"),
  };
  return formWindow("Registro de Referencias Por Transaccion", fields);
}

}  // namespace qarn1
