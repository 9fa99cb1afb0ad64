/*
 * Maintains the transaction types through the same list that SlcTRA uses, with FrmTRA as its form.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/TransactionTypeList.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

void BrwTRA() {
  // Declared ahead of the window because the window structure and the list are both given this one
  // field.
  CString<31> kindWord{"LOC:DSCTIPO"};
  Procedure window("BrwTRA", Qarn1015(kindWord));
  window.help(
      "Los tipos de transacción de la compañía. «Datos Complementarios» lleva a las referencias y las variables del "
      "tipo resaltado. Un tipo que se usa en una ruta, una agrupación o las solicitudes de salida no se puede borrar.");
  browseTransactionTypes(window, kindWord).updatesWith(FrmTRA);
  window.opens("?Button9", WinDatTRA);
  window.Run();
}

}  // namespace qarn1
