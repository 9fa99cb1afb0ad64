/*
 * Browses RDC in RDCLLAVE order through its relation to ART, with no warehouse range here, and
 * passes updates to FrmRDC.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

void BrwRDC() {
  Procedure window("BrwRDC", Qarn1026());
  window.help("Las descripciones alternas del artículo: como mucho una por cada tipo que defina la bodega.");
  window.browse("?BROWSE:1", RDC).order(RDC.RDCLLAVE, "?RDC:DESCRIP").relatedTo(ART).selects().updatesWith(FrmRDC);
  window.Run();
}

}  // namespace qarn1
