/*
 * Builds the form for a costing product, under a line that shows the item it belongs to.
 */
#include "qarn1/costing/Windows.h"

namespace qarn1 {

/// The costing product form.
Window Qarn1040() {
  // TIPO stores the letter after #, so Mano de Obra is kept as M.
  const Controls fields = {
      itemInHand(),
      dropList(POCO.TIPO, "Insumo|#I|Mano de Obra|#M|Costo Indirecto|#C").prompt("Tipo :"),
      entry(POCO.CANTIDAD, "@n10.2").prompt("Cantidad :").negative(),
      entry(POCO.RUTAIMAGEN, "@s254").prompt("Ruta de la Imagen :").tip("Ruta de la Imagen").withButton("?LookupFile"),
      textBox(POCO.INSTRUCCIONES).prompt("Instrucciones :").tip("Instrucciones").size(70, 10),
  };
  return cancelFormWindow("Registro Productos de Costeo", fields);
}

}  // namespace qarn1
