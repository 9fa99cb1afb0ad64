/*
 * Adds or changes a warehouse. A new one takes the user's company and cost type H, which the
 * warehouse list words as "Historico".
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/frame/StructureLookUp.h"
#include "qarn1/warehouses/Windows.h"
#include "suite/dictionary/Suite.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {

void FrmBDG() {
  UpdateForm form("FrmBDG", Qarn1071(), BDG, {"Adicionando Bodegas", "Cambiando Bodegas"});
  form.help(
      "Los datos de una bodega. La ubicación es obligatoria si la estructura de la compañía define ubicaciones. "
      "El modelo de una bodega nueva es la bodega actual.");
  form.onPrimeFields([] {
    BDG.TIPO_COSTO = "H";
    BDG.COMPANIA = GLO.CIAUSR;
    BDG.DB_CR = "DB";
  });
  form.onAccepted("?BDG:BODEGA", [] {
    // Hangs on the code and not on the priming, so an existing row with a blank model gets one
    // too; a model already given stays.
    if (BDG.MBODEGA.isBlank()) BDG.MBODEGA = GLO.BODEGA;
  });
  structureLookUp(form, BDG.UBICACION, "?Button6", "Ubicaciones");
  form.lookUp(BDG.CBTE_NORMAL, "?CallLookup").in(CBT.CBTLLAVE, CBT.CODIGO).pickWith(BRWCBT);
  form.Run();
}

}  // namespace qarn1
