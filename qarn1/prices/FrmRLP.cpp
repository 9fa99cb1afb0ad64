/*
 * Edits the price of an item in one list and currency. The record holds its list twice, as the
 * code in LISTA_PRECIOS and as CNSLIP, and the accept handlers keep the second in step with the
 * first.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/prices/Windows.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

void FrmRLP() {
  CString<11> dependency;  // apart from the buffer, which a cancelled look-up leaves on any list
  UpdateForm form("FrmRLP", Qarn1029(dependency), RLP, {"Creando Lista de Precios", "Cambiando Lista"});
  form.help(
      "El precio del artículo en una lista. Si escribe una moneda o una lista que no existe, se abre su consulta.");
  // The ART buffer must hold the item before a price is added.
  form.onPrimeFields([] { RLP.CODIGO_ITEM = ART.ARTICULO; });
  form.onAsk([&] {
    fetchInScope(LIP.LIPLLAVE0, {RLP.CNSLIP});
    dependency = LIP.TIPO_DEPENDENCIA;
  });

  form.lookUp(RLP.MONEDA_PATRON, "?CallLookup").in(MND.MNDLLAVE, MND.MONEDA).pickWith(BrwMND);
  form.lookUp(RLP.LISTA_PRECIOS, "?CallLookup:2").in(LIP.LIPLLAVE, LIP.LISTA_PRECIOS).pickWith(BrwLIP);
  // Runs for the typed code and for the button, since either can change the list; otherwise CNSLIP
  // would still point to the previous one.
  const auto followListCode = [&] {
    fetchInScope(LIP.LIPLLAVE, {RLP.LISTA_PRECIOS});
    RLP.CNSLIP = LIP.CNSLIP;
    dependency = LIP.TIPO_DEPENDENCIA;
  };
  form.onAccepted("?RLP:LISTA_PRECIOS", followListCode);
  form.onAccepted("?CallLookup:2", followListCode);
  form.Run();
}

}  // namespace qarn1
