/*
 * Offers the parties of the category that the calling form left in GLO.STRING, or the whole table
 * when the word is blank or unknown.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/parties/PartyLists.h"
#include "qarn1/parties/Windows.h"

namespace qarn1 {

namespace {

// These words are compared whole with GLO.STRING, so a form must pass one as it is spelled here,
// though case is ignored. The matched word then becomes the filter.
constexpr Category kPartyCategories[] = {
    {"Service", "Consulta de Service"},           {"Recaudador", "Consulta de Recaudadores"},
    {"Cliente", "Consulta de Clientes"},          {"Proveedor", "Consulta de Proveedores"},
    {"Despachador", "Consulta de Despachadores"}, {"Transportador", "Consulta de Transportadores"},
    {"Embarcador", "Consulta de Embarcadores"},   {"Consignatario", "Consulta de Consignatarios"},
};

}  // namespace

void SlcPROcatg() {
  Procedure window("SlcPROcatg", Qarn1055());
  window.help(
      "Los terceros de la categoría que indica el título, o todos si no indica ninguna. "
      "Escriba el comienzo de la razón social o del código, según la pestaña, y pulse Intro para buscar.");
  // The name comes first here, the reverse of browseParties, so the list is built in place.
  BrowseClass& parties = window.browse("?BROWSE:1", PRO)
                             .order(PRO.PROLLAVE1, "?PRO:RAZONSOCIAL")
                             .order(PRO.PROLLAVE, "?PRO:IDTERCERO")
                             .selects();
  window.onAsk(
      [&] { takeCategoryWord(window, parties, PRO.CATEGORIA, kPartyCategories, "Consulta General de Terceros"); });
  window.Run();
  GLO.STRING.clear();  // the word serves one call, even one that the rights check refuses
}

}  // namespace qarn1
