#include <fmt/core.h>

#include <unordered_map>

#include "platform/values/Calendar.h"
#include "qarn1/costing/DebugFile.h"
#include "qarn1/costing/ProductList.h"
#include "qarn1/costing/Windows.h"
#include "qarn1/frame/Frame.h"
#include "suite/business/FNSQLFMT.h"
#include "suite/business/OBSCTREEART.h"
#include "suite/business/Stock.h"
#include "suite/dictionary/Warehouses.h"

namespace qarn1 {
namespace {

/// Every component is costed in this cost centre, whatever the warehouse's own. Others rely on it.
constexpr const char* kCostCentre = "15";

/// The month of today, which need not be the working one.
struct CurrentMonth {
  std::string ANO = std::to_string(yearOf(today()));
  std::string MES = fmt::format("{:02}", monthOf(today()));
};

/// Every component line of the current warehouse, once, whether or not its item still exists.
Queue<ComponentLine> CargarComponentesSQL() {
  // Not a join: for that, PostgreSQL without fresh statistics walks through all the items once for each line.
  const std::string sql =
      " SELECT POCI.*,(SELECT ART.DESCRIPCION FROM ART WHERE ART.COMPANIA = POCI.COMPANIA AND"
      " ART.BODEGA = POCI.BODEGA AND ART.ARTICULO = SUBSTR(POCI.ARTICULOP, 1, 16)) FROM POCI WHERE  POCI.COMPANIA = " +
      FNSQLFMT(GLO.CIAUSR) + " AND  POCI.BODEGA = " + FNSQLFMT(GLO.BODEGA);
  if (Access(WDUM).sendSql(sql) != Level::Benign) message(FILEERRORMSG(), {}, MessageIcon::None);

  Queue<ComponentLine> ZBPOCI;
  while (Access(WDUM).Next() == Level::Benign) {
    ZBPOCI.COMPANIA = WDUM.C1;
    ZBPOCI.BODEGA = WDUM.C2;
    ZBPOCI.ARTICULO = WDUM.C3;
    ZBPOCI.TIPO = WDUM.C4;
    ZBPOCI.SUBPRODUCTO = WDUM.C5;
    ZBPOCI.ARTICULOP = WDUM.C6;
    ZBPOCI.CANTIDAD = WDUM.C7;
    ZBPOCI.UNIDAD = WDUM.C8;
    ZBPOCI.VALOR = WDUM.C9;
    ZBPOCI.DESCRIPCION = WDUM.C10;
    ZBPOCI.add();
  }
  return ZBPOCI;
}

/// Every row of every level counts in the total, so a sub-product is added as well as its own components.
void CalcularCostoComponentes(CostingLocals& locals, QueueList& QCompCosto, const CurrentMonth& month) {
  const Queue<ComponentLine> ZBPOCI = CargarComponentesSQL();
  std::unordered_map<std::string, std::string> descriptions;
  for (const ComponentLine& line : ZBPOCI) descriptions.try_emplace(line.ARTICULOP.text(), line.DESCRIPCION.text());
  OBSCTREEART(ART.ARTICULO.text(), ZBPOCI);

  std::vector<ListRow> rows;
  CostedComponent& costed = locals.component;
  PCTO.clear();
  for (const ExplodedComponent& exploded : QPOCI) {
    costed.ARTICULO = exploded.ARTICULO;
    costed.DESCRIPCION = descriptions[exploded.ARTICULO.text()];
    costed.PRIORIDAD = exploded.PRIORIDAD;
    costed.CANTIDAD = exploded.CANTIDAD;
    PCTO.CCOSTO = kCostCentre;
    costed.EXIST = VERCOSTO(costed.ARTICULO, month.ANO, month.MES, PCTO, 1, 0);
    costed.COSTO = PCTO.COSTO;
    costed.COSTOTOTAL = costed.COSTO.number() * costed.CANTIDAD.number();
    locals.COSTO_POCO = amountSum(locals.COSTO_POCO.number(), costed.COSTOTOTAL.number());
    rows.push_back(QCompCosto.rowFromFields());
  }
  locals.N_POCI = rows.size();
  QCompCosto.show(std::move(rows));
}

}  // namespace

void SlcPOCO() {
  const CurrentMonth month;
  CostingLocals locals;
  DebugFile RRU;
  Procedure window("SlcPOCO", Qarn1100(locals));
  window.help(
      "El costo de un lote del artículo, con las existencias y los costos unitarios de este mes en el centro de costo "
      "15. El total suma todas las filas de todos los niveles: un subproducto cuenta además de sus propios "
      "componentes. No incluye la mano de obra ni el costo indirecto.");

  browseProducts(window, locals.DSCPOCO, [&] {
    PCTO.clear();
    locals.EXIST_POCO = VEREXIST(GLO.BODEGA, POCO.ARTICULO, month.ANO, month.MES, PCTO);
  });
  QueueList& QCompCosto = window.queueList("?LIST3");
  window.onAsk([&] {
    RRU.reset();
    CalcularCostoComponentes(locals, QCompCosto, month);
    RRU.view();
  });
  window.onAccepted("?Button5", [&] { RRU.view(); });
  window.Run();
}

}  // namespace qarn1
