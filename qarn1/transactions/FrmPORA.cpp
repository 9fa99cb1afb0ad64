/*
 * Ties an item to a route by editing one PORA record, whose route code is looked up in PORC.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

void FrmPORA() {
  UpdateForm form("FrmPORA", Qarn1018(), PORA, titled("Registro de Procesos"));
  form.help("Una ruta de distribución que sigue el artículo. «...» muestra las rutas de la bodega.");
  form.withoutFieldSecurity();
  form.primesScope();
  form.lookUp(PORA.PROCESO, "?CallLookup")
      .in(PORC.PORCLLAVE, PORC.PROCESO, {{PORC.COMPANIA, PORA.COMPANIA}, {PORC.BODEGA, PORA.BODEGA}})
      .pickWith(BrwPORC)
      .onFound([] {
        // The look-up goes by company, warehouse and code, so the record takes the first two from
        // the same PORC row.
        PORA.COMPANIA = PORC.COMPANIA;
        PORA.BODEGA = PORC.BODEGA;
      });
  form.Run();
}

}  // namespace qarn1
