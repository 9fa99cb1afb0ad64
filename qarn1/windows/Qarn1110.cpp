/*
 * Stacks a sheet of groupings over the sheet of their components, with the buttons last. The
 * caller's two fields go to the two lists: typeWord to the groupings, description to the
 * components.
 */
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The selection list of groupings, above the components of the highlighted one.
Window Qarn1110(Field& typeWord, Field& description) {
  // Only this tab is built here; the one by code comes from groupingCodeTab.
  const Control byDescription =
      locator(AAT.DESCRIPCION, "@s30").prompt("Descripcion:").hint("Descripción de la Agrupación");
  const Controls controls = {
      sheet("?CURRENTTAB",
            {groupingCodeTab(), tab("?TAB2", "Por Descripcion", {byDescription}), groupingList(typeWord)}),
      componentSheet(description),
      closeButtons({selectButton()}),
  };
  return window(" Consulta General de Agrupaciones", controls)
      .order({"?BROWSE:1", "?Select:2", "?Close", "?Help", "?SHEET2", "?LIST", "?CURRENTTAB", "?AAT:AGRUPACION",
              "?AAT:DESCRIPCION"});
}

}  // namespace qarn1
