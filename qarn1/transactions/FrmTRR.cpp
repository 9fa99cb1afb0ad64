/*
 * Edits one structure element that a transaction type requires; BrwTRR opens it, and INDICE is
 * looked up in DTR, with SLCDTR to pick from.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/Windows.h"
#include "suite/dictionary/Structure.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {

void FrmTRR() {
  UpdateForm form("FrmTRR", Qarn1010(), TRR, {"Adicionando Referencias", "Cambiando Referencias"});
  form.help("Un elemento de la estructura que deben indicar los documentos de este tipo. «...» muestra los que hay.");
  form.primesScope();
  form.lookUp(TRR.INDICE, "?CallLookup").in(DTR.DTRLLAVE, DTR.INDICE).pickWith(SLCDTR);
  form.Run();
}

}  // namespace qarn1
