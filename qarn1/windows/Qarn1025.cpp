/*
 * Builds the form for an item's alternate description. Warehouse and item are read-only, so the
 * user can change only the description number, typed or looked up, and the text of up to 60
 * characters.
 */
#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The alternate-description form.
Window Qarn1025() {
  const Controls fields = {
      entry(RDC.BODEGA, "@s2").prompt("&Bodega :").hint("Código de la Bodega").readOnly(),
      entry(RDC.ARTICULO, "@s16").prompt("&Còdigo del Articulo :").hint("Item de Descripción").readOnly(),
      entry(RDC.DESCRIP, "@n2").prompt("&Item de Descripción :").hint("Item de Descripciòn").withButton("?CallLookup"),
      entry(RDC.DESCRIPCION, "@s60").prompt("&Descripción :").hint("Descripción Alternativa del Articulo"),
  };
  return formWindow("Actualiza Descripcion Alterna del Articulo", fields);
}

}  // namespace qarn1
