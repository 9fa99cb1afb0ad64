#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void SlcPROT() {
  // The capitals are kept: rights and positions are stored under this label.
  Procedure window("QARN1:SlcPROT", Qarn1109());
  window.help("Todos los terceros. La lista inferior muestra los contactos del tercero resaltado.");
  BrowseClass& parties = browseParties(window, "?Select");
  window.browse("?LIST", PROT).order(PROT.PROTLLAVE).childOf(parties);
  window.onAsk([&] { window.select("?PRO:PROVEEDOR:PROMPT"); });
  window.Run();
}

}  // namespace qarn1
