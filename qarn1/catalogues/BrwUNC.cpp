/*
 * Lists the commercial units of the warehouse unit in GLO.UND, which the lookup button can change.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void BrwUNC() {
  Procedure window("BrwUNC", Qarn1090());
  window.help("Las unidades comerciales de una unidad de bodega. El botón «...» permite elegir la unidad.");
  const auto readUnit = [] { return fetchInScope(UNI.UNILLAVE, {GLO.UND}); };

  window.onAsk(readUnit);
  window.browse("?BROWSE:1", UNC)
      .order(UNC.UNCLLAVE)
      .relatedTo(UNI)
      .selects()
      .updatesWith(BrwUNCf)
      .onAsk([&](Request request) {
        // Only an insert needs the unit's record, so a GLO.UND that matches no unit stops inserts
        // but not changes or deletions.
        if (request != Request::Insert || readUnit()) return true;
        window.window().setNotice("Elija primero una unidad de bodega");
        return false;
      });
  window.onAccepted("?CallLookup", [&] {
    // GLO.UND changes only when the pick is completed; otherwise the former unit stays.
    UNI.UND = GLO.UND;
    if (window.Run(BrwUNI, Request::Select) == Response::Completed) GLO.UND = UNI.UND;
    readUnit();  // a list that is left without a pick leaves its highlighted unit in the buffer
    window.Reset();
  });
  window.Run();
}

}  // namespace qarn1
