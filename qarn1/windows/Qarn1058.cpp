#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The list of a supply group's suppliers.
Window Qarn1058() {
  const Columns columns = {
      column("Indice", GSAP.INDICE, "@n6.2"),
      column("Proveedor", GSAP.IDTERCERO, "@s20"),
      column("Razón Social", PRO.RAZONSOCIAL, "@s60"),
  };
  const Control group = line({display(GSA.UPG, "@s2").prompt("Grupo :"), display(GSA.DESCRIPCION, "@s30")});
  return childBrowse("  Proveedores que Suministran el Grupo", group, "Proveedores", columns);
}

}  // namespace qarn1
