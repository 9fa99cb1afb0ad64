/*
 * Lists the party classes in key order with a locator on the code, and hands inserts and changes
 * to FrmCLA.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void BrwCLA() {
  Procedure window("BrwCLA", Qarn1076());
  window.help("Las clases de terceros. Una clase que algún tercero usa no se puede borrar ni cambiar de código.");
  window.browse("?BROWSE:1", CLA).order(CLA.CLALLAVE, "?CLA:CLASE").selects().updatesWith(FrmCLA);
  window.Run();
}

}  // namespace qarn1
