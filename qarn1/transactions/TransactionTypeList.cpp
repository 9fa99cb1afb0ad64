/*
 * Builds the two halves of the transaction type list: the sheet with its tabs and columns, and the
 * browse that fills it. They meet through control names and the caller's `kindWord`, so both must
 * be given the same field. The browse writes that field for each row from the kind in the TRA
 * buffer, and a column of the sheet shows it.
 */
#include "qarn1/transactions/TransactionTypeList.h"

#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/TransactionKinds.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

Control transactionTypeSheet(Field& kindWord, const Columns& more, Control buttons) {
  Columns columns = {
      column("Transacción", TRA.TRANS, "@s2"),
      column("Descripcion", TRA.DESCRIPCION, "@s40"),
      column("", TRA.TIPO, "@s2").under("Tipo"),
      column("", kindWord, "@s30").under("Tipo"),
      column("Prioridad de transacción", TRA.PRIORIDAD, "@s2"),
      column("Naturaleza Contable", TRA.DB_CR, "@s2"),
      column("Afecta Costo", TRA.AFEC_COSTO, "@s2"),
      column("Tipo de Costo", TRA.TP_COSTO, "@s1"),
      column("Recalcular Costo", TRA.IND_R_COSTO, "@s1"),
      column("Solicita Cantidad ?", TRA.SOL_CANTIDAD, "@s1"),
      column("Solicita Costo ?", TRA.SOL_COSTO, "@s1"),
      column("Maneja Unidades Comerciales", TRA.IND_UNIDAD, "@s1"),
      column("Controla Existencias ?", TRA.CTL_EXIST, "@s1"),
      column("Maneja Proveedor", TRA.IND_PRV, "@s1"),
      column("Maneja otras Referencias", TRA.IND_REF, "@s1"),
  };
  // Further columns go behind the fifteen shared ones, so the shared ones keep their places in
  // both lists.
  columns.insert(columns.end(), more.begin(), more.end());
  const Controls page = {
      tab("?TAB1", "Por Transaccion",
          {locator(TRA.TRANS, "@s2").prompt("Transacción :").hint("Codigo de la Transacción")}),
      // The hint speaks of a warehouse; it is kept as users know it.
      tab("?TAB2", "Por Descripcion",
          {locator(TRA.DESCRIPCION, "@s40").prompt("Descripcion :").hint("Descripción de la Bodega")}),
      tab("?TAB3", "Por Tipo", {dropLocator(TRA.TIPO, kKindChoices).prompt("Tipo  :").message("Tipo de Transacción")}),
      browseList("?Browse:1", columns),
      std::move(buttons),
  };
  return sheet("?CurrentTab", page);
}

// The three orders follow the sequence of the tabs ?TAB1 to ?TAB3, each naming the locator on its
// tab; moving a tab means moving its order too. The handler keeps a reference to `kindWord`, which
// must therefore outlive the window's run.
BrowseClass& browseTransactionTypes(Procedure& window, Field& kindWord) {
  // These lists have always known the company by its first two characters.
  const Value company = firstCharacters(GLO.CIAUSR.text(), 2);
  return window.browse("?Browse:1", TRA)
      .order(TRA.TRALLAVE, "?TRA:TRANS")
      .order(TRA.TRALLAVE1, "?TRA:DESCRIPCION")
      .order(TRA.TRALLAVE2, "?TRA:TIPO")
      .range({{TRA.COMPANIA, company}})
      .selects()
      .onSetQueueRecord([&kindWord] { kindWord = transactionKindWord(); });
}

}  // namespace qarn1
