/*
 * Builds the form for a price-list definition, where four of the six fields are picked from fixed
 * choices.
 */
#include "qarn1/prices/Windows.h"

namespace qarn1 {

/// The form of a price-list definition.
Window Qarn1028() {
  // In TIPO_ITEMS the part after # is the stored value, so choosing Conceptos stores C, while the
  // lists without # store the word shown.
  const Controls fields = {
      dropList(LIP.USO, "TimeSheet|Casino|Pos|Seleccion").prompt("Uso:"),
      entry(LIP.LISTA_PRECIOS, "@s30").prompt("&Lista:").hint("Item de la Lista de Precios"),
      dropList(LIP.IDENTIFICADOR, "Contratos|Bodegas").prompt("IDentificador :"),
      dropList(LIP.TIPO_DEPENDENCIA, "NA|Estructura").prompt("Dependencias :"),
      // The tip has always spoken of taxes.
      entry(LIP.TRC_ADM, "@s720").prompt("Estructura Adm :").hint("Tipo de Impuesto").size(45),
      dropList(LIP.TIPO_ITEMS, "Articulos|#A|Conceptos|#C").prompt("Tipo de Items :"),
  };
  return formWindow("Actualiza Definición de Listas de Precios", fields)
      .order({"?LIP:LISTA_PRECIOS", "?OK", "?Cancel", "?Help"});
}

}  // namespace qarn1
