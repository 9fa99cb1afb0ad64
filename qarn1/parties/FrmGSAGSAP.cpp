#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

// The name beside the code is that of the PRO buffer, which the form does not read when it opens.
void FrmGSAGSAP() {
  const Row group = GSA.snapshot();  // the list's own group, which the look-up of another passes over
  UpdateForm form("FrmGSAGSAP", Qarn1060(), GSAP, {"Registrando Proveedor del Grupo", "Cambiando Proveedor del Grupo"});
  form.help(
      "Un proveedor del grupo y su índice. El grupo debe ser uno de la bodega: un código que no existe abre la lista "
      "de grupos. El botón «...» ofrece los terceros que tienen la categoría de proveedor. Sin código de grupo no se "
      "puede guardar.");
  form.onKill([&] { GSA.restore(group); });
  form.lookUp(GSAP.UPG).in(GSA.GSALLAVE, GSA.UPG).pickWith(BrwGSA).blankWhenUnknown();
  categoryLookUp(form, GSAP.IDTERCERO, "?CallLookup", "Proveedor")
      .in(PRO.PROLLAVE, PRO.IDTERCERO)
      .pickWith(SlcPROcatg)
      .blankWhenUnknown();
  form.onAccepted("?OK", [&] {
    if (GSAP.UPG.isBlank() && form.request() != Request::View) form.refuse("?GSAP:UPG");
  });
  form.Run();
}

}  // namespace qarn1
