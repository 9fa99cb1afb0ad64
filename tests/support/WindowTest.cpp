/*
 * Prepares what a window test starts from: emptied globals, a fresh database with one warehouse,
 * and the suite entered on it. The helpers work over the process's own connection, the one that
 * enterSuite was given the address for. A clock that setToday fixed is released with the test.
 */
#include "tests/support/WindowTest.h"

#include "platform/database/Database.h"
#include "platform/values/Calendar.h"
#include "suite/dictionary/Globals.h"
#include "tests/driver/Suite.h"

namespace qarn1 {

WindowTest::WindowTest(Backend backend) : database(backend) {
  // Globals outlive a test when one process runs several.
  GLO.clear();
  KPW.clear();
  CatgLista.clear();
  LotStockBeforeChange.clear();

  enterSuite(database.address());
  // The fresh database has no tables, so this has to follow enterSuite.
  sql("INSERT INTO BDG (COMPANIA, BODEGA, DESCRIPCION, TIPO_COSTO, MBODEGA) VALUES ('01', '01', 'Principal', 'H', '01')");
  GLO.TIPO_COSTO = "H";
}

WindowTest::~WindowTest() { releaseClock(); }

void WindowTest::sql(std::string_view statement) { connection().execute(statement); }

TextRows WindowTest::query(std::string_view statement) {
  TextRows rows;
  for (const Row& row : connection().query(statement)) {
    Texts& cells = rows.emplace_back();
    for (const Value& cell : row) cells.push_back(cell.text());
  }
  return rows;
}

Texts WindowTest::queryColumn(std::string_view statement) {
  Texts cells;
  // Takes the first cell unchecked: the statement must select at least one column.
  for (const Texts& row : query(statement)) cells.push_back(row.front());
  return cells;
}

std::string WindowTest::queryValue(std::string_view statement) {
  const Texts cells = queryColumn(statement);
  return cells.empty() ? "" : cells.front();
}

void WindowTest::setToday(std::string_view isoDate, int time) { fixClock(fromIsoDate(isoDate), time); }

}  // namespace qarn1
