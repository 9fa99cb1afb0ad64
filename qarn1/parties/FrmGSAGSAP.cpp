#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {
namespace {

/// Without a pick the look-up leaves the row that was highlighted, whose name is not that of the typed code.
void pickSupplier() {
  SlcPROcatg();
  if (GlobalResponse != Response::Completed) PRO.clear();
}

}  // namespace

// The name beside the code is that of the PRO buffer, which the form does not read when it opens.
void FrmGSAGSAP() {
  UpdateForm form("FrmGSAGSAP", Qarn1060(), GSAP, {"Registrando Proveedor del Grupo", "Cambiando Proveedor del Grupo"});
  form.help(
      "Un proveedor del grupo y su índice. El botón «...» ofrece los terceros que tienen la categoría de proveedor. "
      "Sin código de grupo no se puede guardar.");
  form.onAccepted("?GSAP:IDTERCERO", [] {
    if (GSAP.IDTERCERO.isBlank()) PRO.clear();
  });
  categoryLookUp(form, GSAP.IDTERCERO, "?CallLookup", "Proveedor")
      .in(PRO.PROLLAVE, PRO.IDTERCERO)
      .pickWith(pickSupplier);
  form.onAccepted("?OK", [&] {
    if (GSAP.UPG.isBlank() && form.request() != Request::View) form.refuse("?GSAP:UPG");
  });
  form.Run();
}

}  // namespace qarn1
