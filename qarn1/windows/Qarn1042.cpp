/*
 * Builds the form for one component line: the component, its quantity, its unit and a sub-product
 * mark. The unit is read-only, so it has to be filled by code and not by the user.
 */
#include "qarn1/costing/Windows.h"

namespace qarn1 {

/// The component line form.
Window Qarn1042() {
  const Controls fields = {
      itemInHand("@s10"),
      entry(POCI.ARTICULOP, "@s19").prompt("Componente :").tip("ARTICULO DEL COMPONENTE").withButton("?Button4"),
      entry(POCI.CANTIDAD, "@N12.2").prompt("Cantidad :").negative(),
      entry(POCI.UNIDAD, "@s20").prompt("Unidad :").tip("UNIDAD").readOnly(),
      check(POCI.SUBPRODUCTO, "Es SubProducto ?")
          .tip("Para Determinar si el es Articulo ó Subproducto"),  // as it reads
  };
  return cancelFormWindow("Registro de Componentes", fields)
      .secures({"?POCI:ARTICULOP", "?POCI:CANTIDAD", "?POCI:UNIDAD", "?Button4", "?OK", "?Cancel", "?Help"});
}

}  // namespace qarn1
