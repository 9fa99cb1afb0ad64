/*
 * Runs the insert and change form for a description type in DES, and has the scope of a new record
 * primed first.
 */
#include "qarn1/catalogues/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void FrmDES() {
  UpdateForm form(
      "FrmDES", Qarn1024(), DES,
      {"Registrando Definición de Descripciones", "Cambando Definición de Descripciones"});  // kept as spelled
  form.help(
      "El número, de 0 a 99, y el título de un tipo de descripción. El número no se puede cambiar mientras algún "
      "artículo lo use.");
  form.primesScope();
  form.Run();
}

}  // namespace qarn1
