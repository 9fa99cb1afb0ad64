#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The item-class form.
Window Qarn1051() {
  const Controls fields = {
      entry(GSI.BODEGA, "@s2").prompt("&Bodega:").readOnly(),
      entry(GSI.SINONIMO, "@s4").prompt("&Clase de Articulo :").message("Código del Sinónimo"),
      entry(GSI.DESCRIPCION, "@s40").prompt("&Descripcion:"),
      entry(GSI.FOR_FAR, "@s4").prompt("&Forma Farmacéutica :").message("Forma Farmaceutica").withButton("?CallLookup"),
      entry(GSI.CONCENTRA, "@s8").prompt("C&oncentración :").message("Concentracion"),
      entry(GSI.MAXIMO, "@n13").prompt("&Maximo:").negative(),
      entry(GSI.MINIMO, "@n13").prompt("M&inimo:").negative(),
      entry(GSI.ROP, "@n13").prompt("&R.O.P:").negative(),
      option(GSI.FORM_CTRL, "&Forma de Control", {radio("Mi&nimo"), radio("R.O.&P")}),
  };
  return formWindow("Actualiza Clases de Articulos", fields);
}

}  // namespace qarn1
