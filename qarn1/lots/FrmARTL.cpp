/*
 * Assigns a lot to an item, looking the lot up within the link's own company and warehouse.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/lots/Windows.h"

namespace qarn1 {

void FrmARTL() {
  UpdateForm form("FrmARTL", Qarn1084(), ARTL, {"Insertando Lote de Articulo", "Cambiando Lote de Articulo"});
  form.help("Asigna un lote de la bodega al artículo: escriba su lote de control completo, o elíjalo con «...».");
  form.lookUp(ARTL.LOTENROINTERNO, "?CallLookup")
      .in(LIV.LIVLLAVE, LIV.LOTENROINTERNO, {{LIV.COMPANIA, ARTL.COMPANIA}, {LIV.BODEGA, ARTL.BODEGA}})
      .pickWith(BrwLIV)
      .onPicked([] {
        // The lot number is looked up together with these two, so the link must take all three
        // from the picked lot.
        ARTL.COMPANIA = LIV.COMPANIA;
        ARTL.BODEGA = LIV.BODEGA;
      });
  form.Run();
}

}  // namespace qarn1
