#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The list of packing units.
Window Qarn1088() {
  const Control byCode =
      locator(UEP.UND_EPQ, "@s4").prompt("Unidad de Empaque :", "?UEP:UND_EPQ:PROMPT:2").hint("Unidad de Empaque");
  const Controls page = {
      tab("?TAB1", "Unidades de Empaque", {byCode}),
      browseList("?BROWSE:1", {column("Unidad", UEP.UND_EPQ, "@s4"), column("Descripción", UEP.DESCRIPCION, "@s20")}),
      updateButtons(),
  };
  return window("Unidades de Empaque",
                {sheet("?CURRENTTAB", page), closeButtons({button("?Button7", "Duplicar A Bodega")})})
      .order({"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Button7", "?CURRENTTAB",
              "?UEP:UND_EPQ", "?Close", "?Help"});
}

}  // namespace qarn1
