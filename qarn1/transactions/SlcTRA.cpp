/*
 * Offers the transaction type list that BrwTRA maintains, but attaches no update form to it, as it
 * serves for choosing.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/TransactionTypeList.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

void SlcTRA() {
  CString<31> kindWord{"LOC:DSCTIPO"};
  Procedure window("SlcTRA", Qarn1005(kindWord));
  window.help("Los tipos de transacción de la compañía, para elegir uno. Cada pestaña los ordena de otra manera.");
  browseTransactionTypes(window, kindWord);
  window.Run();
}

}  // namespace qarn1
