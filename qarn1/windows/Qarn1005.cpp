#include "qarn1/transactions/Windows.h"

namespace qarn1 {

/// The selection list of transaction types.
Window Qarn1005(Field& kindWord) {
  return window("Transacciones", {transactionTypeSheet(kindWord, {}, line({selectButton(), spring()})), closeButtons()})
      .order({"?Browse:1", "?Select:2", "?TRA:TRANS", "?TRA:DESCRIPCION", "?Close", "?Help"});
}

}  // namespace qarn1
