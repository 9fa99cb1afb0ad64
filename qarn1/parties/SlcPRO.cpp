/*
 * Offers the third parties for selection through the shared browseParties, with no update form and
 * no category filter, so GLO.STRING plays no part.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void SlcPRO() {
  Procedure window("SlcPRO", Qarn1107());
  window.help(
      "Todos los terceros: clientes, proveedores y demás. "
      "Escriba el comienzo del código o de la razón social, según la pestaña, y pulse Intro para buscar.");
  browseParties(window);
  window.Run();
}

}  // namespace qarn1
