/*
 * Fills in the parts of the shared item form that vary, and leaves the rest to itemFormWindow.
 * Group and subgroup are entries with a look-up button each.
 */
#include "qarn1/items/Windows.h"

namespace qarn1 {

/// The item form whose group and subgroup are values of the organisational structure.
Window Qarn1117() {
  // Designated initializers must follow the order in which the members are declared, so a part
  // cannot be moved freely. The empty afterBrand adds no controls after the brand.
  return itemFormWindow({
      .group = entry(ART.GRUPO, "@s12").prompt("&Grupo :").hint("Grupo de Articulos").withButton("?Button8"),
      .subgroup =
          entry(ART.SUBGRUPO, "@s12").prompt("&SubGrupo :").hint("SubGrupo de Articulos").withButton("?Button9"),
      .packingPrompt = "&Unids Estiba :",
      .percentages = {box("Porcentajes de",
                          {line({entry(ART.IVA, "@n3").size(9).prompt("I&va :").hint("% de iva"), profitEntry()})})},
      .marks = {fixedAssetCheck()},
      .measures = {entry(ART.PESO_NETO, "@s10").prompt("Unids por Caja :").hint("Peso Neto"),
                   entry(ART.PESO_BRUTO, "@n9.3").prompt("Peso Promedio :").hint("Peso Bruto"),
                   entry(ART.VOLUMEN, "@n15.5").prompt("&Volumen :").hint("Volumen")},
      .afterBrand = {},
  });
}

}  // namespace qarn1
