/*
 * Runs the insert and change form for a shelf in ETN, priming the scope of a new record.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void FrmETN() {
  UpdateForm form("FrmETN", Qarn1045(), ETN, {"Registrando Estante", "Cambiando Estante"});
  form.help("El código y la descripción de un estante. El código no se puede cambiar mientras algún artículo lo use.");
  form.primesScope();
  form.Run();
}

}  // namespace qarn1
