/*
 * Lays out the references of one transaction type, which is identified by a line read from the TRA
 * buffer above the list.
 */
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

/// The references of a transaction type.
Window Qarn1011() {
  const Controls page = {browseList("?Browse:1", {column("Relacion", TRR.INDICE, "@s20")}), updateButtons("")};
  const Controls controls = {
      line({display(TRA.COMPANIA, "@s2"), display(TRA.TRANS, "@s2"), display(TRA.DESCRIPCION, "@s40")}),
      pane("?CurrentTab", "?TAB1", "Por Referencia", page),
      closeButtons(),
  };
  return window("Referencias Por Transaccion", controls);
}

}  // namespace qarn1
