/*
 * Lets the user set ranges on the rows of the QCL queue, and closes as Completed only if a
 * classification is found. The queue outlives the window, and the caller reads the result from it.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/items/Classification.h"
#include "qarn1/items/Windows.h"

namespace qarn1 {
namespace {

void showRows(QueueList& list) {
  std::vector<ListRow> rows;
  for (int position = 1; QCL.get(position); ++position) rows.push_back(list.rowFromFields());
  list.show(std::move(rows));
}

void editRow(QueueList& list) {
  // The list counts from 0 and the queue from 1: the third row has current() 2 and position 3.
  QCL.get(list.current() + 1);
  call(FrmQCL);
  // FrmQCL may have sorted the queue, so every row is read again.
  showRows(list);
}

}  // namespace

void wincla() {
  Procedure window("wincla", Qarn1034());
  window.help(
      "Los datos por los que se pueden escoger los artículos. Con «Indicar Clasificacion» se da a una fila su rango y "
      "su prioridad; solo cuentan las filas con prioridad mayor que cero.");
  QueueList& list = window.queueList("?LIST1");
  window.onAsk([&] {
    // Rows already there keep the ranges given when the window was last open.
    if (QCL.empty()) CargarClasificaciones();
    showRows(list);
  });

  window.onAccepted("?Button2", [&] { editRow(list); });
  list.onActivated([&](int) {
    // Activating a row does not go through the button, so its state is checked here.
    if (window["?Button2"].isUsable()) editRow(list);
  });
  window.onAccepted("?Button3", [&] {
    GLO.FILTRADO.clear();
    if (!BuscarPrimeraClasificacion()) return message("No Indico Clasificacion");
    GLO.ORDEN.clear();
    window.close(Response::Completed);
  });
  window.Run();
}

}  // namespace qarn1
