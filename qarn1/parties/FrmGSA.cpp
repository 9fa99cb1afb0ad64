/*
 * Edits one supply group and looks up its buyer among the employees.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void FrmGSA() {
  UpdateForm form(
      "FrmGSA", Qarn1057(), GSA,
      {.insert = "Registrando Grupo de Suministros", .change = "Cambiando Grupo de Suministros", .asTitle = true});
  form.help(
      "El código, la descripción y el comprador de un grupo de suministros. "
      "El botón «...» ofrece los funcionarios que tienen la categoría de comprador.");
  form.primesScope();
  // The look-up leaves "Comprador" in GLO.STRING, and SlcFUNcatg reads it there to title its
  // window and limit its list.
  categoryLookUp(form, GSA.COMPRADOR, "?CallLookup", "Comprador")
      .in(FUN.FUNLLAVE, FUN.IDFUNCIONARIO)
      .pickWith(SlcFUNcatg);
  form.Run();
}

}  // namespace qarn1
