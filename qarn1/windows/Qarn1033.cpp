/*
 * Collects the settings of a bulk price change; no price is computed here. The direction, the kind
 * of amount and the amount go to GLO fields, while the type of change and its two bounds go to the
 * caller's range.
 */
#include "qarn1/prices/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// The automatic price change. It has no default button, so a stray Enter changes no price.
Window Qarn1033(PriceRange& range) {
  // Decremento, Porcentaje and 10, for example, ask for a cut of ten percent. One Desde and Hasta
  // pair serves the three types of change, so what the bounds mean depends on TIPCGHPR.
  const Controls controls = {
      line({
          option(GLO.VARIA, "Modificar", {radio("&Incremento"), radio("&Decremento")}),
          option(GLO.TIPO_CANT, "Tipo Cantidad", {radio("&Valor"), radio("&Porcentaje")}),
      }),
      line({entry(GLO.CANTIDAD, "@n17.2").prompt("&Cantidad :"), label("%").named("?STRING1")}),
      dropList(range.TIPCGHPR, "Por Articulo|Por Lista de Precios|Por Moneda")
          .prompt("Tipo de Cambio :")
          .tip("Tipo de Cambio :"),
      entry(range.DESDE, "@s16").prompt("Desde :").tip("Articulo Desde :").withButton("?Button4"),
      entry(range.HASTA, "@s16").prompt("Hasta :").tip("Articulo Hasta").withButton("?Button5"),
      line({spring(), acceptButton("?Button3"), closeButton()}),
  };
  return window("Modificación Automatica de Precios", controls)
      .order({"?glo:cantidad", "?loc:desde", "?Button4", "?loc:hasta", "?Button5", "?Button3", "?Close"});
}

}  // namespace qarn1
