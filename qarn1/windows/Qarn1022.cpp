/*
 * Builds the window for copying a data set to another warehouse: it shows what is copied and the
 * current warehouse, asks for the target in GLO.BODEGA_C, and reports progress as text and as a
 * bar.
 */
#include "qarn1/warehouses/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// The duplication of one data set into another warehouse.
Window Qarn1022(Field& progressText) {
  const Controls controls = {
      display(GLO.COPIA, "@s20"),
      display(GLO.BODEGA, "@s2").prompt("&Bodega Actual :", "?PROMPT1"),
      entry(GLO.BODEGA_C, "@s2").prompt("&Duplicar A :", "?PROMPT2").withButton("?CallLookup"),
      display(progressText, "@s60"),
      progress(GLO.TREG),
      line({spring(), acceptButton("?Button1"), closeButton()}),
  };
  return window("Duplicar A Bodega", controls).order({"?CallLookup", "?glo:bodega_c", "?Button1", "?Close"});
}

}  // namespace qarn1
