/*
 * Edits one component of the grouping whose row is in the AAT buffer. That grouping's type decides
 * where the reference is looked up, and one lambda, shared by every event that can change the
 * reference, keeps the description in step with it.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/Groupings.h"
#include "qarn1/warehouses/Windows.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Transactions.h"

namespace qarn1 {

void FrmAAI() {
  String<30> description{"LOC:DESC"};
  UpdateForm form("FrmAAI", Qarn1099(description), AAI, {"Insertando Componente", "Cambiando Componente"});
  form.help(
      "Un componente de la agrupación: un artículo o un tipo de transacción, según el tipo de esta. El signo dice si "
      "suma o resta.");
  form.primesScope();
  form.onPrimeFields([] { AAI.SIGNO = "+"; });

  // Ahead of the look-up too, so that a blank or refused reference loses the description of the one before.
  const auto describe = [&description] { description = referenceDescription(); };
  form.onAsk(describe);
  form.onAccepted("?AAI:REFERENCIA", describe);
  form.onAccepted("?Button4", describe);

  LookUp& reference = form.lookUp(AAI.REFERENCIA, "?Button4").onFound(describe);
  // Decided once, before Run, so the grouping's row must already be in AAT when the form is
  // opened.
  if (groupsItems()) {
    reference.in(ART.ARTLLAVE, ART.ARTICULO).pickDirectlyWith(SlcARTSAI);
  } else {
    reference.in(TRA.TRALLAVE, TRA.TRANS).pickDirectlyWith(SlcTRA);
  }
  form.Run();
}

}  // namespace qarn1
