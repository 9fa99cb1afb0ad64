#include <fmt/core.h>

#include "bench/Rows.h"
#include "bench/Workloads.h"
#include "platform/database/Database.h"

namespace qarn1 {
namespace {

/// The first item of each hundred is a sub-product of the product, and is made of one of each of the other 99.
void formulate(int rows) {
  connection().execute("DELETE FROM POCI");
  connection().execute("DELETE FROM POCO");
  connection().execute(
      "INSERT INTO POCO (COMPANIA, BODEGA, ARTICULO, TIPO, CANTIDAD) VALUES ('01', '01', 'PRODUCTO', 'I', 1)");
  connection().execute(
      fmt::format("{} INSERT INTO POCI (COMPANIA, BODEGA, TIPO, CANTIDAD, ARTICULOP, ARTICULO, SUBPRODUCTO) "
                  "SELECT '01', '01', 'I', 1, {}, CASE WHEN I % 100 = 1 THEN 'PRODUCTO' ELSE {} END, "
                  "CASE WHEN I % 100 = 1 THEN '1' ELSE '0' END FROM N",
                  withNumbers(1, rows), itemCodeSql("I"), itemCodeSql("I - (I - 1) % 100")));
}

/// Every line with its description and its latest cost. It explodes nothing.
constexpr const char* kBareCosting =
    "SELECT P.*, (SELECT DESCRIPCION FROM ART WHERE COMPANIA = P.COMPANIA AND BODEGA = P.BODEGA AND "
    "ARTICULO = P.ARTICULOP), (SELECT COSTO FROM SAI WHERE COMPANIA = P.COMPANIA AND BODEGA = P.BODEGA AND "
    "ARTICULO BETWEEN P.ARTICULOP AND P.ARTICULOP ORDER BY ARTICULO DESC, ANO DESC, MES DESC LIMIT 1) FROM POCI P";

}  // namespace

Timings measureCosting(WindowDriver& driver, int rows, int rounds) {
  formulate(rows);
  Timings times;
  for (int round = 0; round < rounds; ++round) {
    driver.set("ART:COMPANIA", "01").set("ART:BODEGA", "01").set("ART:ARTICULO", "PRODUCTO");
    times.timeWindow([&] { driver.open("SlcPOCO", Request::Select); });
    times.timeBare(kBareCosting);

    require("costed rows", std::to_string(driver.rows("?LIST3").size()), std::to_string(rows));
    std::string total = driver.column("?BROWSE:1", 5).at(0);
    std::erase(total, ',');
    require("total cost", total, fmt::format("{}.00", rows / kItemsPerBalance * kUnitCost));
    driver.close();
  }
  return times;
}

}  // namespace qarn1
