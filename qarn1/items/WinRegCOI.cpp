/*
 * Gives one accounting policy to the items within chosen ranges, through an SQL statement. The
 * first button runs wincla on the QCL queue, and GLO.ART_D then marks whether a classification is
 * in force. The look-up puts the policy in GLO.CUENTA1. Accepting needs both values before the
 * update is built and sent.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/frame/SqlReport.h"
#include "qarn1/items/Classification.h"
#include "qarn1/items/ItemPolicy.h"
#include "qarn1/items/Windows.h"
#include "suite/dictionary/Suite.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {
namespace {

constexpr std::string_view kPolicyEntry = "?GLO:CUENTA1";

void defineClassification(Procedure& window) {
  const bool completed = call(wincla) == Response::Completed;
  // A cancelled choice drops the rows, so wincla loads them anew on the next press.
  if (!completed) QCL.free();
  const bool inForce = completed && BuscarPrimeraClasificacion();
  // Cancelling also clears the mark of an earlier classification, so assignPolicy then refuses to
  // go on.
  GLO.ART_D = inForce ? "CLASIFICADO" : "";
  if (inForce) return;
  // Shows the emptied mark before the message holds the user up.
  window.Display();
  message("Proceso no Continuado ", completed ? "No se Indico Clasificacion" : "Cancelado en Clasificacion");
  window.refuse(kPolicyEntry);
}

// Sends GLO.FILTRADO as it stands, so the statement must be in place before the call.
bool EjecutarActualizacionPolitica() { return Access(ART).sendSql(GLO.FILTRADO.text()) == Level::Benign; }

void assignPolicy(Procedure& window) {
  if (GLO.ART_D.isBlank() || GLO.CUENTA1.isBlank()) {
    message("Debe Indicar Campos de Pantalla ");
    return window.refuse(kPolicyEntry);
  }
  ArmarActualizacionPolitica();
  GLO.TREG = 0;
  window.Display();
  if (!EjecutarActualizacionPolitica()) return stopWithSqlError();
  window.close(Response::Completed);
}

}  // namespace

void WinRegCOI() {
  Procedure window("WinRegCOI", Qarn1020());
  window.help(
      "Asigna una política contable a muchos artículos de la bodega actual. Con el primer botón «...» se indican los "
      "rangos de artículos, y con el segundo la política. «Aceptar» cambia los que estén dentro de todos los rangos.");
  window.onAsk([] {
    // The queue is shared and outlives the windows, so ranges from an earlier use must not carry
    // over.
    QCL.free();
    GLO.ART_D.clear();
    CUTP.COMPANIA = GLO.CIAUSR;
    GLO.CUPCTABLA = kItemPolicyTable;
  });
  window.onAccepted("?Button5", [&] { defineClassification(window); });

  window.lookUpButton(GLO.CUENTA1, "?CallLookup").in(CUPC.CUPCLLAVE, CUPC.POLITICA).pickWith(BRWCUPC);
  window.onAccepted("?CallLookup", [&] {
    // Also after a cancelled look-up: at worst the policy has to be picked again, and nothing stored is lost.
    if (!verifyItemPolicy(GLO.CUENTA1)) window.refuse(kPolicyEntry);
  });

  window.requireRight("?Button2", &Rights::change);
  window.onAccepted("?Button2", [&] { assignPolicy(window); });
  window.Run();
}

}  // namespace qarn1
