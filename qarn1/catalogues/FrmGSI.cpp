/*
 * Edits an item class in GSI, with a lookup for its pharmaceutical form.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void FrmGSI() {
  UpdateForm form("FrmGSI", Qarn1051(), GSI, {"Creando Clase de Artículo", "Cambiando Clase de Artículo"});
  form.help(
      "Una clase de artículos, con sus niveles de existencias. La forma de control dice si se vigila el mínimo o el "
      "punto de reorden (R.O.P). La forma farmacéutica puede quedar en blanco.");
  form.withoutFieldSecurity();
  form.primesScope();
  form.onPrimeFields([] { GSI.FORM_CTRL = "R"; });
  // FFO is searched by code alone, with no company or warehouse to match, unlike the lookup in
  // FrmRDC.
  form.lookUp(GSI.FOR_FAR, "?CallLookup").in(FFO.FFOLLAVE, FFO.FOR_FAR).pickWith(BrwFFO);
  form.Run();
}

}  // namespace qarn1
