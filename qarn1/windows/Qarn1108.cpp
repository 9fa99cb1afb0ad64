#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The look-up of employers, above the branches of them all.
Window Qarn1108() {
  const Controls controls = {
      sheet("?CURRENTTAB", {partyCodeTab("Empleador"), partyNameTab(), partyList("Empleador").size(0, 8)}),
      sheet("?SHEET2", {tab("?TAB3", "Sucursales", {browseList("?LIST", branchColumns()).size(0, 6)})}),
      closeButtons({selectButton()}),
  };
  return window("Consultar Empleadores", controls)
      .order({"?BROWSE:1", "?Select:2", "?SHEET2", "?LIST", "?CURRENTTAB", "?PRO:IDTERCERO", "?PRO:RAZONSOCIAL",
              "?Close", "?Help"});
}

}  // namespace qarn1
