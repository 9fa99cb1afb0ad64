#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The list of supply groups.
Window Qarn1056() {
  const Columns columns = {
      column("Grupo", GSA.UPG, "@s2"),
      column("Descripcion", GSA.DESCRIPCION, "@s45"),
      column("Comprador", GSA.COMPRADOR, "@s20"),
      column("Apellido", FUN.APELLIDO, "@s25"),
  };
  const Controls page = {
      tab("?TAB1", "Por Grupo", {locator(GSA.UPG, "@s2").prompt("Grupo :").hint("Unión Proveedor Grupo")}),
      browseList("?BROWSE:1", columns),
      updateButtons(),
  };
  const Control buttons = closeButtons({button("?Button7", "Proveedores"), button("?Button8", "Duplicar A Bodega")});
  return window("   Grupos de Suministros", {sheet("?CURRENTTAB", page), buttons})
      .order({"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Button7", "?GSA:UPG", "?Close",
              "?Help", "?Button8"});
}

}  // namespace qarn1
