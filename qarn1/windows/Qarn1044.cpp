/*
 * Builds the form for one classification row: the class and its field are only shown, while the
 * priority and both ends of the range can be changed.
 */
#include "qarn1/items/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// One row of the accounting classification.
Window Qarn1044() {
  // The accept button is the default, so Enter confirms the row.
  const Controls controls = {
      line({display(QCL.CLASIFICA, "@s20").size(12).prompt("Clasificacion :"), display(QCL.CAMPO, "@s40").size(12)}),
      spin(QCL.CNS, "@n3").prompt("Prioridad"),
      entry(QCL.DESDE, "@s20").prompt("Desde").withButton("?Button3"),
      entry(QCL.HASTA, "@s20").prompt("Hasta").withButton("?Button4"),
      line({spring(), acceptButton("?Button2").asDefault(), cancelButton("?Cancel")}),
  };
  return window("Asignar Clasificacion", controls);
}

}  // namespace qarn1
