/*
 * Edits one lot of an item and, when a changed record asks for another quantity, moves the rest
 * into a derived lot. Opening the form builds a LotMove, which remembers the lot and its month as
 * they were. Saving goes either through that move, which calls the form's own Save inside its
 * transaction, or straight to Save.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/lots/LotForm.h"
#include "qarn1/lots/LotMove.h"
#include "qarn1/lots/Windows.h"
#include "suite/business/Stock.h"

namespace qarn1 {
namespace {

bool saveAndMove(UpdateForm& form, LotMove& move) {
  const std::optional<MoveRefusal> refusal = move.run([&] { return form.Save(); });
  if (!refusal) return true;
  // A Reported refusal matches neither test and shows nothing more; like a failure, it puts the
  // user back on ?OK.
  if (refusal->kind == MoveRefusal::Check) message(refusal->text, "Existencia en Lotes");
  if (refusal->kind == MoveRefusal::Failure) STOP(refusal->text);
  // A check refuses the quantity; after a failed write the same move may simply be tried again.
  form.select(refusal->kind == MoveRefusal::Check ? "?SAIL:EXIST" : "?OK");
  return false;
}

}  // namespace

void FrmLIVARTL() {
  Real stock{"LOC:EXIST"};
  std::optional<LotMove> move;
  const std::string modeText = "Registro de Lotes por Articulo";
  UpdateForm form("FrmLIVARTL", Qarn1096(stock), LIV, {modeText, modeText});
  form.help(
      "«Existencia» es la cantidad de este mes que conserva el lote. Si escribe una menor, el resto pasa a un lote "
      "nuevo, sin costo, que queda en la zona y la ubicación que el lote tenía al abrir esta ventana. Ninguno de los "
      "dos puede quedar con existencia negativa en ningún mes.");
  form.securedFields({"?LIV:NROLOTE", "?LIV:IDTERCERO", "?LIV:FECHARECIBO", "?LIV:GRUPO", "?LIV:SUBGRUPO",
                      "?SAIL:EXIST", "?LIV:FECHAVENCMTO"});
  takeSupplierAndDates(form);
  takeZoneAndLocation(form);

  form.onAsk([&] {
    // The constructor reads the month's row into SAIL, which the following lines use, so it comes
    // first.
    move.emplace();
    stock = stockOf(SAIL);
    const bool barred = SAIL.EXIST <= 0 || form["?SAIL:EXIST"].isDisabled();
    // A field that is already disabled stays so, whatever the quantity.
    form["?SAIL:EXIST"].disable(barred);
    form["?SAIL:EXIST:PROMPT"].disable(barred);
  });
  form.saveWith(
      [&] { return form.request() == Request::Change && move->isAskedFor() ? saveAndMove(form, *move) : form.Save(); });
  form.Run();
}

}  // namespace qarn1
