#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The look-up of all third parties.
Window Qarn1107() {
  const Controls page = {partyCodeTab("Tercero"), partyNameTab(), partyList("Tercero")};
  return window("Consultar General de Terceros", {sheet("?CURRENTTAB", page), closeButtons({selectButton()})})
      .order({"?BROWSE:1", "?Select:2", "?CURRENTTAB", "?PRO:IDTERCERO", "?PRO:RAZONSOCIAL", "?Close", "?Help"});
}

}  // namespace qarn1
