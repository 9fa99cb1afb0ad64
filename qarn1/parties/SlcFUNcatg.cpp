#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

namespace {

constexpr Category kEmployeeCategories[] = {
    {"Cobrador", "Consulta de Cobradores"},
    {"Vendedor", "Consulta de Vendedores"},
    {"Comprador", "Consulta de Comprador"},  // the singular is kept
};

}  // namespace

// Unlike the look-up of third parties, this one leaves a word that it knows in GLO:STRING.
void SlcFUNcatg() {
  Procedure window("SlcFUNcatg", Qarn1059());
  window.help(
      "Los funcionarios de la categoría que indica el título, o todos si no indica ninguna. "
      "Si falta alguno, asígnele esa categoría en el registro de funcionarios.");
  BrowseClass& employees = browseEmployees(window);
  window.onAsk([&] {
    takeCategoryWord(window, employees, FUN.CATEGORIA, kEmployeeCategories, "Consulta General de Funcionarios");
  });
  window.Run();
}

}  // namespace qarn1
