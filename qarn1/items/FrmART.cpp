/*
 * Runs the form for one item of the current warehouse, on top of what ItemForm sets up. It adds
 * the catalogues for group, subgroup and IVA, and an early warning when the code typed for a new
 * item is already in use.
 */
#include <fmt/core.h>

#include "qarn1/frame/Frame.h"
#include "qarn1/items/ItemForm.h"
#include "qarn1/items/Windows.h"
#include "suite/business/FNSQLFMT.h"
#include "suite/dictionary/Suite.h"
#include "suite/dictionary/Warehouses.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {
namespace {

/// Warns of a code that is taken, and blocks nothing: it is the table that refuses the second item.
void VerificarArticuloNuevo(UpdateForm& form) {
  // On a change, the item's own row would match and raise the warning.
  if (form.request() != Request::Insert) return;
  const std::string statement =
      fmt::format("SELECT * FROM ART WHERE ART.COMPANIA = {} AND ART.BODEGA = {} AND ART.ARTICULO = {}",
                  FNSQLFMT(GLO.CIAUSR), FNSQLFMT(GLO.BODEGA), FNSQLFMT(ART.ARTICULO));
  // The result is read through WDUM, so that the ART buffer keeps what the user has typed so far.
  if (Access(WDUM).sendSql(statement) != Level::Benign) return message(FILEERRORMSG(), "", MessageIcon::None);

  // A count above zero is all that matters; the rows themselves are not used.
  int rows = 0;
  while (Access(WDUM).Next() == Level::Benign) ++rows;
  if (rows == 0) return;
  message("Articulo " + ART.ARTICULO.text() + " Ya Existe", "Revise");
  form.select("?ART:ARTICULO");
}

}  // namespace

void FrmART() {
  ItemForm form("FrmART", Qarn1047());
  form.help(
      "Los datos de un artículo de la bodega actual. Los campos con botón «...» toman su código de un catálogo, que se "
      "abre también si el código escrito no existe. La contabilización debe ser una política de artículos.");
  form.onAccepted("?ART:ARTICULO", [&] { VerificarArticuloNuevo(form); });
  // The shared item columns create no buttons numbered 4, 5 or 8, so the window from Qarn1047 has
  // to provide them under exactly these names.
  form.lookUp(ART.GRUPOART, "?CallLookup:4").in(GRA.GRALLAVE, GRA.CODIGO).pickWith(BRWGRA);
  form.lookUp(ART.SUBGRUPOART, "?CallLookup:5").in(ASBG.ASBGLLAVE, ASBG.CODIGO).pickWith(BRWASBG);
  form.lookUp(ART.IVA, "?CallLookup:8").in(IPF.IPFLLAVE, IPF.CODIGO).pickWith(SLCIPFCT);
  form.Run();
}

}  // namespace qarn1
