/*
 * Edits one LIP record and primes a new one as an item list.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/prices/Windows.h"

namespace qarn1 {

void FrmLIP() {
  UpdateForm form("FrmLIP", Qarn1028(), LIP, {"Registrando Lista de Precios", "Cambiando Lista de Precios"});
  form.help(
      "La definición de una lista de precios. Deje «Uso» sin elegir para una lista de artículos: con cualquier otro "
      "uso la lista pasa a ser de otro módulo y deja de aparecer aquí.");
  // BrwLIP filters on USO = 'A', so a list saved with another value would not show there.
  form.onPrimeFields([] {
    LIP.USO = "A";
    LIP.TIPO_ITEMS = "A";
  });
  form.Run();
}

}  // namespace qarn1
