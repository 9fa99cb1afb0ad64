/*
 * Lays out the grouping form, with the warehouse shown but not editable.
 */
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The form of a grouping.
Window Qarn1001() {
  // The stored letters are the ones groupsItems() and the browses compare with, and FrmAAT primes
  // A; a new type would need all of them changed.
  const Controls types = {radio("&Articulos").stores("A"), radio("&Transacciones").stores("T")};
  const Controls fields = {
      entry(AAT.BODEGA, "@s2").prompt("&Bodega:").hint("Código de la Bodega").readOnly(),
      entry(AAT.AGRUPACION, "@s4").prompt("A&grupación:").hint("Código de la Agrupación"),
      entry(AAT.DESCRIPCION, "@s30").prompt("&Descripcion:").hint("Descripción de la Agrupación"),
      option(AAT.TIPO, "Tipo de Agrupación", types).hint("Tipo de Agrupacion"),
  };
  return formWindow("  Registro de Agrupaciones", fields);
}

}  // namespace qarn1
