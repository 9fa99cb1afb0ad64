/*
 * Builds the form for the price of an item in one price list. Use and item are read-only; price,
 * currency, list and administration value can be entered, the currency and the list also through
 * lookups.
 */
#include "qarn1/prices/Windows.h"

namespace qarn1 {

/// The form of an item's price in one list.
Window Qarn1029(Field& dependency) {
  // The administration value and the dependency are passed as part of the list's lookup button.
  // The dependency field comes from the caller, so its control name is set by hand to
  // "?LIP:TIPO_DEPENDENCIA".
  const Controls fields = {
      entry(RLP.IDENTIFICADOR, "@s16").prompt("Uso  :").hint("Código del Articulo").readOnly(),
      entry(RLP.CODIGO_ITEM, "@s20").prompt("Articulo ::").hint("Código del Articulo").readOnly(),  // two colons, kept
      line({
          entry(RLP.PRECIO, "@n15.2").prompt("&Precio :").hint("Precio Alternativo del Articulo"),
          entry(RLP.MONEDA_PATRON, "@s3")
              .prompt("&Moneda :")
              .hint("Código de la Moneda")
              .withButton("?CallLookup")
              .skipButtons(),
      }),
      entry(RLP.LISTA_PRECIOS, "@s20")
          .prompt("&Lista :")
          .hint("Item de Precio por Articulo")
          .withButton(
              "?CallLookup:2", "...",
              {line({entry(RLP.VR_ADMON, "@n-18.2").prompt("&Valor Administración :").hint("Valor de Administración"),
                     display(dependency, "@s1").named("?LIP:TIPO_DEPENDENCIA")})})
          .skipButtons(),
  };
  return formWindow("Actualiza Listas de Precios", fields);
}

}  // namespace qarn1
