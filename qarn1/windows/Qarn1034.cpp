/*
 * Builds the window that lists the classification rows before the user continues or cancels. The
 * columns show the same QCL fields that Qarn1044 puts in its form.
 */
#include "qarn1/items/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// The rows of the accounting classification.
Window Qarn1034() {
  const Columns columns = {
      column("Prioridad", QCL.CNS, "@n3"), column("Clasificacion", QCL.CLASIFICA, "@s20"),
      column("Desde", QCL.DESDE, "@s20"),  column("Hasta", QCL.HASTA, "@s20"),
      column("", QCL.CAMPO, "@s40"),
  };
  // The spring keeps Continuar and Cancel apart from the button that sets a classification.
  const Controls controls = {
      sheet("?SHEET1", {tab("?TAB1", "Indicar Forma de Clasificacion", {list("?LIST1", columns).size(85, 6)})}),
      line({button("?Button2", "Indicar Clasificacion"), spring(), button("?Button3", "Continuar "),
            cancelButton("?Cancel")}),
  };
  return window("Seleccion de Campos de Clasificacion para Contabilizacion", controls);
}

}  // namespace qarn1
