#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The look-up of third parties by category. It opens in name order.
Window Qarn1055() {
  const Controls page = {partyNameTab(), partyCodeTab("Tercero"), partyList("Tercero")};
  return window("Consultar General de Terceros", {sheet("?CURRENTTAB", page), closeButtons({selectButton()})})
      .order({"?BROWSE:1", "?Select:2", "?CURRENTTAB", "?PRO:RAZONSOCIAL", "?PRO:IDTERCERO", "?Close", "?Help"});
}

}  // namespace qarn1
