/*
 * Lists the suppliers related to the group in the GSA buffer, which the caller must have filled.
 * Each row fetches its PRO record, because the GSAP row holds only the supplier's code.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void BrwGSAGSAP() {
  Procedure window("BrwGSAGSAP", Qarn1058());
  window.help("Los proveedores que suministran este grupo, cada uno con su índice. Se borran junto con el grupo.");
  window.browse("?BROWSE:1", GSAP)
      .order(GSAP.GSAPLLAVE)
      .relatedTo(GSA)
      .selects()
      .updatesWith(FrmGSAGSAP)
      .onSetQueueRecord([] { fetchInScope(PRO.PROLLAVE, {GSAP.IDTERCERO}); })
      .onAsk([](Request request) {
        if (request == Request::Insert) PRO.clear();  // or the new supplier would bear the highlighted one's name
        return true;
      });
  window.Run();
}

}  // namespace qarn1
