#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The form of a supply group's supplier.
Window Qarn1060() {
  const Controls fields = {
      line({entry(GSAP.UPG, "@s2").prompt("Grupo :").hint("Upg"), display(GSA.DESCRIPCION, "@s45")}),
      entry(GSAP.IDTERCERO, "@s20")
          .prompt("Proveedor :")
          .hint("Proveedor")
          .withButton("?CallLookup", "...", {display(PRO.RAZONSOCIAL, "@s60")}),
      entry(GSAP.INDICE, "@n6.2").prompt("Indice :").hint("Indice"),
  };
  return cancelFormWindow("Registro de Proveedores que Suministran el Grupo", fields)
      .order({"?GSAP:UPG", "?CallLookup", "?GSAP:IDTERCERO", "?GSAP:INDICE", "?OK", "?Cancel", "?Help"});
}

}  // namespace qarn1
