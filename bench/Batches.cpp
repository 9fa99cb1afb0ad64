/*
 * Times three batch jobs, each once through its window and once as plain SQL in every round, and
 * checks the rows after both. A check that fails throws, so a time is never reported for work that
 * was left undone. The two ways take turns on the same tables, so each job is arranged to give the
 * second run as many rows to write as the first.
 */
#include <fmt/format.h>

#include "bench/Rows.h"
#include "bench/Workloads.h"
#include "platform/database/Database.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {
namespace {

// For buttons whose work ends without a message: any text left in the window makes the run fail.
void timeButton(Timings& times, WindowDriver& driver, std::string_view button) {
  times.timeWindow([&] { driver.press(button); });
  require("message", driver.message(), "");
}

// Selects every column under its own label, except BODEGA, where the new code stands as a literal.
// The copies thus differ from warehouse 01 in nothing but their warehouse.
std::string bareCopyTo(const std::string& warehouse) {
  Texts columns;
  for (const Field* field : ART.fields()) {
    columns.push_back(field == &ART.BODEGA ? sqlLiteral(warehouse) : std::string(field->label()));
  }
  return fmt::format("INSERT INTO ART SELECT {} FROM ART WHERE {}", fmt::join(columns, ", "), kInWarehouse);
}

}  // namespace

Timings measureDuplication(WindowDriver& driver, int items, int rounds) {
  Timings times;
  for (int round = 0; round < rounds; ++round) {
    // Round 1 fills 1A through the window and 1B by SQL, round 2 fills 2A and 2B, so no copy meets
    // rows of an earlier one.
    const std::string target = fmt::format("{}A", round + 1);
    const std::string bareTarget = fmt::format("{}B", round + 1);
    addWarehouse(target);
    addWarehouse(bareTarget);

    driver.set("GLO:COPIA", "ART").open("WinDupaBDG").type("?GLO:BODEGA_C", target);
    times.timeWindow([&] { driver.press("?Button1"); });
    const std::string account = driver.message();
    // Only the first line of the message is compared; what follows it may vary.
    require("account", account.substr(0, account.find('\n')),
            fmt::format("Terminada la copia de la bodega 01 a la bodega {}:", target));
    driver.answer();
    times.timeBare(bareCopyTo(bareTarget));
    for (const std::string& warehouse : {target, bareTarget}) {
      requireCount("ART WHERE COMPANIA = '01' AND BODEGA = " + sqlLiteral(warehouse), items);
    }
  }
  return times;
}

Timings measurePriceChange(WindowDriver& driver, int items, int rounds) {
  int price = 100;
  connection().execute(
      fmt::format("{0} INSERT INTO RLP (CNSRLP, IDENTIFICADOR, CODIGO_ITEM, LISTA_PRECIOS, MONEDA_PATRON, PRECIO, "
                  "COMPANIA, CODIGO_USO) SELECT I, {1}, {1}, '01', 'COP', {2}, '01', 'Articulo' FROM N",
                  withNumbers(1, items), itemCodeSql("I"), price));
  // Raises the expected price at each call, so it must be called exactly once after each update.
  // From 100, the window of the first round must leave 101 on every row and the bare statement
  // 102.
  const auto requireRaised = [&] { requireCount(fmt::format("RLP WHERE PRECIO = {}", ++price), items); };

  Timings times;
  driver.open("WinChgRLP").type("?GLO:CANTIDAD", "1");
  driver.type("?LOC:DESDE", itemCode(1)).type("?LOC:HASTA", itemCode(items));
  for (int round = 0; round < rounds; ++round) {
    timeButton(times, driver, "?Button3");
    requireRaised();
    times.timeBare(
        fmt::format("UPDATE RLP SET PRECIO = PRECIO + 1 WHERE COMPANIA = '01' AND BODEGA IN ('01', '') AND "
                    "CODIGO_USO = 'Articulo' AND CODIGO_ITEM BETWEEN '{}' AND '{}'",
                    itemCode(1), itemCode(items)));
    requireRaised();
  }
  driver.close();
  return times;
}

Timings measureClassification(WindowDriver& driver, int items, int rounds) {
  connection().execute("INSERT INTO CUPC (COMPANIA, POLITICA, TABLA) VALUES ('01', 'INV', 'ART')");
  const auto requirePolicy = [&](std::string_view policy) {
    requireCount(fmt::format("ART WHERE {} AND POLCONTABLE = '{}'", kInWarehouse, policy), items);
  };

  Timings times;
  for (int round = 0; round < rounds; ++round) {
    driver.open("WinRegCOI").press("?Button5").choose("?LIST1", 1).press("?Button2");
    driver.type("?QCL:CNS", "1").type("?QCL:DESDE", itemCode(1)).type("?QCL:HASTA", itemCode(items));
    driver.press("?Button2").press("?Button3").press("?CallLookup").key("Enter");
    timeButton(times, driver, "?Button2");
    // The window sets INV and the bare statement GTO, so from the second round on the window again
    // finds every row with a policy other than its own.
    requirePolicy("INV");

    // The window's own statement, with another policy so that every row changes again.
    std::string statement = driver.get("GLO:FILTRADO");
    times.timeBare(statement.replace(statement.find("INV"), 3, "GTO"));
    requirePolicy("GTO");
  }
  return times;
}

}  // namespace qarn1
