/*
 * Edits an alternative description of an item, whose number is looked up among the description
 * types in DES.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void FrmRDC() {
  UpdateForm form("FrmRDC", Qarn1025(), RDC, {"Creando Registro", "Cambiando Registro"});
  form.help(
      "Una descripción alterna del artículo. El ítem es el número de uno de los tipos de descripción de la bodega; "
      "el botón «...» los muestra.");
  // The pairs confine the search to types with the same company and warehouse as the RDC record.
  form.lookUp(RDC.DESCRIP, "?CallLookup")
      .in(DES.DESLLAVE, DES.DESCRIP, {{DES.COMPANIA, RDC.COMPANIA}, {DES.BODEGA, RDC.BODEGA}})
      .pickWith(BrwDES)
      .onFound([] {
        RDC.COMPANIA = DES.COMPANIA;
        RDC.BODEGA = DES.BODEGA;
      });
  form.Run();
}

}  // namespace qarn1
