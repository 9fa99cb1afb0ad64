#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void FrmGSAGSAP() {
  UpdateForm form("FrmGSAGSAP", Qarn1060(), GSAP, {"Registrando Proveedor del Grupo", "Cambiando Proveedor del Grupo"});
  form.help(
      "Un proveedor del grupo y su índice. El botón «...» ofrece los terceros que tienen la categoría de proveedor. "
      "Sin código de grupo no se puede guardar.");
  categoryLookUp(form, GSAP.IDTERCERO, "?CallLookup", "Proveedor").in(PRO.PROLLAVE, PRO.IDTERCERO).pickWith(SlcPROcatg);
  form.onAccepted("?OK", [&] {
    if (GSAP.UPG.isBlank() && form.request() != Request::View) form.refuse("?GSAP:UPG");
  });
  form.Run();
}

}  // namespace qarn1
