/*
 * Edits one employee, whose categories come from the picker winCatgFUN and reach the record
 * through CatgLista.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

void FrmFUN() {
  UpdateForm form("FrmFUN", Qarn1082(), FUN, {"Registrando Funcionario", "Cambiando Funcionario"});
  form.help(
      "Los datos de un funcionario. Sus categorías se eligen con el botón «...», y deciden en qué consultas aparece: "
      "compradores, vendedores o cobradores.");
  form.onAccepted("?Button4", [&] {
    // CatgLista counts only after Completed, since the picker also loads the offered list into it.
    // Completed with a blank list means that nothing was marked.
    const bool completed = call(winCatgFUN) == Response::Completed;
    if (completed && !CatgLista.isBlank()) {
      FUN.CATEGORIA = CatgLista;
      return;
    }
    QBR.free();
    if (completed) {
      message("Categoria No Definida ", "Verifique Categoria");
    } else {
      message("Categoria No Seleccionada ", "Seleccion Cancelada ");
    }
    form.refuse("?Button4");
  });
  form.Run();
}

}  // namespace qarn1
