/*
 * Edits the range of the QCL row that the caller has put in the buffer. The look-up behind each
 * bound depends on the row's caption, and the OK button writes the row back to the queue and sorts
 * it again.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/items/Windows.h"
#include "suite/dictionary/Catalogues.h"

namespace qarn1 {
namespace {

/// The row's caption says which table holds its bounds. Groups and subgroups are free text.
void lookUpBound(Procedure& window, Field& bound, std::string_view buttonName) {
  const auto lookIn = [&](const Key& key, Field& code, WindowProcedure picker) {
    window.lookUp(bound, buttonName).in(key, code).pickDirectlyWith(picker);
  };
  const std::string caption = upper(QCL.CLASIFICA.text());
  // The caption is compared in upper case. A caption that matches none of the three gets no
  // look-up, so its bounds can only be typed.
  if (caption == "CLASE") lookIn(GSI.GSILLAVE, GSI.SINONIMO, BrwGSI);
  if (caption == "ARTICULO") lookIn(ART.ARTLLAVE, ART.ARTICULO, SlcART);
  if (caption == "ESTANTE") lookIn(ETN.ETNLLAVE, ETN.ESTANTE, BrwETN);
}

}  // namespace

void FrmQCL() {
  Procedure window("FrmQCL", Qarn1044());
  window.help(
      "El rango de un dato de los artículos, con sus dos extremos incluidos. Para que cuente en la clasificación, su "
      "prioridad debe ser mayor que cero.");
  lookUpBound(window, QCL.DESDE, "?Button3");
  lookUpBound(window, QCL.HASTA, "?Button4");
  for (const char* lowerBound : {"?QCL:DESDE", "?Button3"}) {
    window.onAccepted(lowerBound, [] {
      // With "A10" below and nothing above, the range becomes "A10" to "A10". An upper bound
      // already given is left alone.
      if (QCL.HASTA.isBlank()) QCL.HASTA = QCL.DESDE;
    });
  }

  window.onAccepted("?Button2", [&] {
    if (!window.acceptAll()) return;
    // The sort works on this copy, so it must be filled before put() stores the row.
    QCL.CNS_ORDEN = QCL.CNS;
    QCL.CLASIFICA_ORDEN = QCL.CLASIFICA;
    QCL.put();
    QCL.sortBy(&ClassificationRow::CNS_ORDEN);
    window.close(Response::Completed);
  });
  window.Run();
}

}  // namespace qarn1
