/*
 * Offers the parties whose categories contain a fixed word, above an independent list of branches.
 * The word is passed straight to the filter, so GLO.STRING is neither read nor changed.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void SlcPROEpr() {
  Procedure window("SlcPROEpr", Qarn1108());
  window.help(
      "Los empleadores: los terceros cuya categoría incluye la palabra «contratante». "
      "La lista inferior muestra las sucursales de todos ellos, no solo las del empleador resaltado.");
  limitToCategory(browseParties(window), PRO.CATEGORIA, "contratante");
  window.browse("?LIST", SCE).order(SCE.SCELLAVE);  // it has never followed the highlighted employer
  window.Run();
}

}  // namespace qarn1
