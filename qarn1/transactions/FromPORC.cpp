#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {

// "From" is no slip here: the suite's menus and rights know the form by this name.
void FromPORC() {
  UpdateForm form("FromPORC", Qarn1007(), PORC, titled("Registro de Procesos"));
  form.help("El código y la descripción de una ruta. El código no se puede cambiar mientras algún artículo la siga.");
  form.withoutFieldSecurity();
  form.primesScope();
  form.Run();
}

}  // namespace qarn1
