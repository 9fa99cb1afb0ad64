/*
 * Offers the employees for selection through the shared browseEmployees, with no update form and
 * no category filter, so GLO.STRING plays no part.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void SlcFUN() {
  Procedure window("SlcFUN", Qarn1106());
  window.help(
      "Todos los funcionarios, con sus categorías. "
      "Escriba el comienzo del código o del nombre, según la pestaña, y pulse Intro para buscar.");
  browseEmployees(window);
  window.Run();
}

}  // namespace qarn1
