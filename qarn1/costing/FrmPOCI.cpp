/*
 * Edits one component line of the formulation of the item in ART. The sub-product flag decides
 * where the component is looked up, and finding one brings in its unit.
 */
#include "qarn1/costing/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {
namespace {

void CargarUnidadComponente() {
  // Goes through A_ART so that ART keeps the formulated item, from which new lines take their
  // ARTICULO.
  fetchInScope(A_ART.ARTLLAVE, {POCI.ARTICULOP});
  POCI.UNIDAD = A_ART.UND;
}

}  // namespace

void FrmPOCI() {
  UpdateForm form("FrmPOCI", Qarn1042(), POCI, titled("Registro de Componentes"));
  form.help(
      "Un componente de la formulación y la cantidad que lleva un lote, en la unidad del componente. "
      "Si tiene formulación propia, marque «Es SubProducto ?» para que el árbol y el costeo la incluyan.");
  form.withoutFieldSecurity();
  form.primesScope();
  form.onPrimeFields([] {
    POCI.ARTICULO = ART.ARTICULO;
    POCI.TIPO = "I";  // only a formulation has lines
    POCI.SUBPRODUCTO = "0";
  });

  LookUp& component = form.lookUp(POCI.ARTICULOP, "?Button4").onFound(CargarUnidadComponente);
  component.before([&] {
    if (POCI.SUBPRODUCTO == "1") {
      component.in(A_POCO.POCOLLAVE, A_POCO.ARTICULO, {{A_POCO.TIPO, "I"}}).pickDirectlyWith(SlcA_POCO);
    } else {
      component.in(A_ART.ARTLLAVE, A_ART.ARTICULO).pickDirectlyWith(SlcA_ART);
    }
  });
  form.onAccepted("?Button4", CargarUnidadComponente);  // also when nothing was picked
  form.Run();
}

}  // namespace qarn1
