/*
 * Builds the item form by handing the shared itemFormWindow the parts that are set here, from the
 * group lookups to the tax entry after the brand.
 */
#include "qarn1/items/Windows.h"

namespace qarn1 {

/// The item form.
Window Qarn1047() {
  // The designated initializers have to follow the order in which the members are declared. The
  // weights keep three decimals and the volume five, so 0.5 reads 0.500 and 0.50000.
  return itemFormWindow({
      .group = entry(ART.GRUPOART, "@s20").prompt("&Grupo :").hint("Grupo de Articulos").withButton("?CallLookup:4"),
      .subgroup = entry(ART.SUBGRUPOART, "@s20")
                      .prompt("&SubGrupo :")
                      .hint("SubGrupo de Articulos")
                      .withButton("?CallLookup:5"),
      .packingPrompt = "&Cajas :",
      .percentages = {profitEntry()},
      .marks = {fixedAssetCheck(), check(ART.IND_REFEREN, "Maneja Referencias ?").hint("Indicador de Referencia")},
      .measures = {entry(ART.PESO_NETO, "@n9.3").prompt("Peso Neto :").hint("Peso Neto"),
                   entry(ART.PESO_BRUTO, "@n9.3").prompt("Peso Bruto :").hint("Peso Bruto"),
                   entry(ART.VOLUMEN, "@n9.5").prompt("&Volumen :").hint("Volumen")},
      .afterBrand = {entry(ART.IVA, "@s16").prompt("I&va :").hint("% de iva").withButton("?CallLookup:8")},
  });
}

}  // namespace qarn1
