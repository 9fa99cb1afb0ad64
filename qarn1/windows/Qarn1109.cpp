/*
 * Builds two stacked sheets, parties from PRO over contacts from PROT, and closes with the
 * buttons. The upper sheet has two tabs, one with a locator by code and one with a locator by
 * name.
 */
#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The look-up of third parties, above the contacts of the highlighted one.
Window Qarn1109() {
  const Columns parties = {
      column("Proveedor", PRO.IDTERCERO, "@s20"),
      column("Razón Social", PRO.RAZONSOCIAL, "@s60"),
      column("Nit", PRO.NIT, "@s20"),
      column("Digito de Verificación", PRO.DV, "@s1"),
      column("Dirección", PRO.DIRECCION, "@s60"),
      column("CNSPRO", PRO.CNSPRO, "@n-14"),
  };
  // CNSPRO stands in both lists, here from PROT and above from PRO.
  const Columns contacts = {
      column("Contacto", PROT.IDCONTACTO, "@s20"),
      column("Nombre", PROT.NOMBRE, "@s35"),
      column("Dirección", PROT.DIRECCION, "@s30"),
      column("Teléfono", PROT.TELEFONO, "@s12"),
      column("Sexo", PROT.SEXO, "@s1"),
      column("Email", PROT.EMAIL, "@s40"),
      column("CNSPRO", PROT.CNSPRO, "@n-14"),
  };
  // The prompt has a control name of its own; the order below refers to the entry as
  // ?PRO:IDTERCERO, after its field.
  const Control code =
      locator(PRO.IDTERCERO, "@s20").prompt("Cliente :", "?PRO:PROVEEDOR:PROMPT").hint("Código del Proveedor");
  const Control name =
      locator(PRO.RAZONSOCIAL, "@s60").prompt("Razón Social :", "?PRO:RAZ_SOCIAL:PROMPT").hint("Razón Social");
  // The list stands beside the tabs and not inside one, so both share a single list and ?BROWSE:1
  // exists once.
  const Controls page = {
      tab("", "Por &Cliente", {code}),
      tab("", "Por &Razón Social", {name}),
      list("?BROWSE:1", parties).message("Consultando Proveedores y/o Terceros").size(0, 8),
  };
  const Controls controls = {
      sheet("?CURRENTTAB", page),
      sheet("?SHEET2", {tab("?TAB3", "Contactos", {browseList("?LIST", contacts).size(0, 6)})}),
      closeButtons({selectButton("?Select")}),
  };
  return window("Consulta de Terceros Contactos", controls)
      .order({"?CURRENTTAB", "?PRO:IDTERCERO", "?PRO:RAZONSOCIAL", "?BROWSE:1", "?Select", "?Close", "?Help", "?SHEET2",
              "?LIST"});
}

}  // namespace qarn1
