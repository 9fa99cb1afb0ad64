#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The list of pharmaceutical forms.
Window Qarn1050() {
  const Control byCode = locator(FFO.FOR_FAR, "@s4").prompt("Forma Farmaceutica : ").message("Forma Farmaceutica");
  const Control byDescription = locator(FFO.DESCRIPCION, "@s60")
                                    .prompt("Descripción :", "?PROMPT2")
                                    .message("DESCRIPCION DE FORMA FARMACEUTICA")
                                    .size(20);
  const Controls page = {
      tab("?TAB1", "Formas Farmaceutas", {byCode}),
      tab("?TAB2", "Por Descripción", {byDescription}),
      browseList("?BROWSE:1", {column("Forma", FFO.FOR_FAR, "@s4"), column("Descripción", FFO.DESCRIPCION, "@s20")}),
      updateButtons(),
  };
  return window("Formas Farmacéuticas", {sheet("?CURRENTTAB", page), closeButtons()})
      .order({"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CURRENTTAB", "?FFO:FOR_FAR",
              "?FFO:DESCRIPCION", "?Close", "?Help"});
}

}  // namespace qarn1
