/*
 * Shows the current warehouse's groupings with the components of the highlighted one, narrowed to
 * the type that the caller leaves in GLO.FILTRADO.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/Groupings.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

void SlcAATg() {
  CString<16> typeWord{"LOC:TIPO"};
  CString<61> description{"LOC:DESCRIPCION"};
  Procedure window("SlcAATg", Qarn1110(typeWord, description));
  window.help("Las agrupaciones de la bodega actual y, debajo, los componentes de la agrupación resaltada.");

  // Read once, on opening: "a " becomes "A". Blank lets every type through; another value, such as
  // "X", keeps the default title and shows only groupings of that type.
  const std::string type = upper(clip(GLO.FILTRADO.text()));
  if (type == "A") window.window().setTitle(" Consulta de Agrupacion de Articulos");
  if (type == "T") window.window().setTitle(" Consulta de Agrupacion de Transacciones");

  BrowseClass& groupings = browseGroupings(window, typeWord).order(AAT.AATLLAVE2, "?AAT:DESCRIPCION");
  groupings.onValidateRecord([&type] { return type.empty() || upper(AAT.TIPO.text()) == type; });
  browseComponents(window, groupings, description);
  window.Run();
}

}  // namespace qarn1
