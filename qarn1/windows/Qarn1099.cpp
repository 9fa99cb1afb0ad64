#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The form of a grouping's component.
Window Qarn1099(Field& description) {
  const Control grouping = entry(AAI.AGRUPACION, "@s4")
                               .prompt("&Agrupación:")
                               .message("Código de la Agrupació¢n")  // the stray character is kept
                               .tip("Código de la Agrupación")
                               .readOnly();
  const Controls fields = {
      entry(AAI.BODEGA, "@s2").prompt("&Bodega:").hint("Código de la Bodega").readOnly(),
      line({grouping, display(AAT.DESCRIPCION, "@s30")}),
      entry(AAI.REFERENCIA, "@s16")
          .prompt("&Referencia :")
          .hint("Código de la Referencia")
          .withButton("?Button4", "...", {display(description, "@s30")}),
      option(AAI.SIGNO, "Signo", {radio("+"), radio("-")}).tip("Si suma o resta"),
  };
  return formWindow("   Registro de Componentes", fields);
}

}  // namespace qarn1
