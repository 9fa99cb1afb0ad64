/*
 * Builds the columns and entry controls shared by the windows for commercial units.
 */
#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

Columns commercialUnitColumns() {
  return {
      column("Unidad Comercial", UNC.UNDCIAL, "@s4"),
      column("Descripción", UNC.DESCRIPCION, "@s15"),
      column("Factor", UNC.FACTOR, "@n12.5"),
  };
}

Controls commercialUnitEntries(const std::string& colon, Controls besideUnit) {
  // The unit's entry goes in front of whatever the caller passed, so it comes first on its line;
  // with the default empty list it stands there alone.
  besideUnit.insert(besideUnit.begin(),
                    entry(UNC.UND, "@s4").prompt("&Unidad de Bodega" + colon).hint("Unidad de Bodega").readOnly());
  // Warehouse and unit are read-only, which leaves the code, description and factor to be typed.
  return {
      entry(UNC.BODEGA, "@s2").prompt("&Bodega" + colon).hint("Código de la Bodega").readOnly(),
      line(std::move(besideUnit)),
      entry(UNC.UNDCIAL, "@s4").prompt("Unidad &Comercial" + colon).hint("Unidad Comercial (und*factor)"),
      entry(UNC.DESCRIPCION, "@s15").prompt("&Descripción" + colon).hint("Descripción de la Unidad Comercial"),
      entry(UNC.FACTOR, "@n12.5").prompt("&Factor" + colon).message("Factor de Conversión"),
  };
}

}  // namespace qarn1
