#include "qarn1/frame/Frame.h"
#include "qarn1/lots/Settings.h"
#include "qarn1/lots/Windows.h"

namespace qarn1 {
namespace {

/// The setting is read for each update, so a change of it needs no new window.
void lotForm() { numericSetting("HABILITAR", "Habilitar control de lotes") != 0 ? FrmLIVFLA() : FrmLIV(); }

}  // namespace

void BrwLIV() {
  Procedure window("BrwLIV", Qarn1068());
  window.help(
      "Los lotes de la bodega actual. Con el control de lotes habilitado, cada uno lleva también su zona y su "
      "ubicación. Un lote que tiene saldos o está asignado a un artículo no se puede borrar.");
  window.browse("?Browse:1", LIV)
      .order(LIV.LIVLLAVE, "?LIV:LOTENROINTERNO")
      .range(inCurrentWarehouse(LIV))
      .selects()
      .updatesWith(lotForm);
  window.Run();
}

}  // namespace qarn1
