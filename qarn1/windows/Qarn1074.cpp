#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The inventory-period form.
Window Qarn1074() {
  const Controls fields = {
      entry(CAI.COMPANIA, "@s2").prompt("&Código de la Compañia:").hint("Código de la Compañia").readOnly(),
      entry(CAI.BODEGA, "@s2").prompt("Còdigo de la &Bodega:").hint("Còdigo de la Bodega").readOnly(),
      dropList(CAI.MES, "01|02|03|04|05|06|07|08|09|10|11|12").prompt("Mes :").hint("MES DE PROCESO"),
      entry(CAI.ANO, "@s4").prompt("&Año:").hint("Año de proceso"),
      entry(CAI.DESCRIPCION, "@s15").prompt("&Descripción:").hint("Descripción Calendario Contable"),
      spin(CAI.F_INI, "@d6.").prompt("Fecha &Inicial:").hint("Fecha Inicial del Período").withButton("?Button4", "C"),
      spin(CAI.F_FIN, "@d6.").prompt("Fecha &Final:").hint("FECHA FINAL").withButton("?Button5", "C"),
  };
  return formWindow("  Registro de Calendario de Inventarios", fields);
}

}  // namespace qarn1
