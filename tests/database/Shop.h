#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "platform/classes/RelationManager.h"
#include "platform/database/View.h"
#include "tests/support/TestDatabase.h"

// A few small tables for the data layer's tests: shelves hold boxes, boxes hold parts, and orders name parts.
namespace qarn1::shop {

struct OrderTable : Table {
  OrderTable() : Table("ORD", "Pedidos") { autoNumber(NUMBER); }
  Long NUMBER{this, "NUMBER"};
  CString<5> SHELF{this, "SHELF"};
  CString<5> PART{this, "PART"};
  CString<2> STATE{this, "STATE"};
  Key ID{this, "ID", {&NUMBER}, Key::Identity};
};
inline thread_local OrderTable ORD;

struct PartTable : Table {
  PartTable() : Table("PRT", "Piezas") {
    hasChildren([]() -> Table& { return ORD; }, {{"SHELF", "SHELF"}, {"CODE", "PART"}}, Relation::Restrict,
                "STATE <> 'C'");
  }
  CString<5> SHELF{this, "SHELF"};
  CString<9> BOX{this, "BOX"};
  CString<5> CODE{this, "CODE"};
  Date MADE{this, "MADE"};
  Key ID{this, "ID", {&SHELF, &BOX, &MADE, &CODE}, Key::Identity};
};
inline thread_local PartTable PRT;

struct BoxTable : Table {
  BoxTable() : Table("BOX", "Cajas") {
    generated(PLACE, SHELF);
    hasChildren([]() -> Table& { return PRT; }, {{"SHELF", "SHELF"}, {"CODE", "BOX"}}, Relation::Cascade);
  }
  CString<5> SHELF{this, "SHELF"};
  CString<9> CODE{this, "CODE"};
  CString<21> NAME{this, "NAME"};
  Date EXPIRY{this, "EXPIRY"};
  Long UNITS{this, "UNITS"};
  Real WEIGHT{this, "WEIGHT"};
  Decimal<11, 2> PRICE{this, "PRICE"};
  CString<5> PLACE{this, "PLACE"};
  Key ID{this, "ID", {&SHELF, &CODE}, Key::Identity};
  Key BYNAME{this, "BYNAME", {&SHELF, &NAME}};
  Key BYEXPIRY{this, "BYEXPIRY", {&SHELF, &EXPIRY}};
};
inline thread_local BoxTable BOX;

struct ShelfTable : Table {
  ShelfTable() : Table("SHL", "Estantes") {
    hasChildren([]() -> Table& { return BOX; }, {{"CODE", "SHELF"}}, Relation::Cascade).fixed("KIND");
  }
  CString<5> CODE{this, "CODE"};
  CString<21> NAME{this, "NAME"};
  CString<2> KIND{this, "KIND"};
  Key ID{this, "ID", {&CODE}, Key::Identity};
};
inline thread_local ShelfTable SHL;

struct TextsTable : Table {
  TextsTable() : Table("TXT", "Consulta") { passThrough(); }
  CString<11> FIRST{this, "FIRST"};
  CString<11> SECOND{this, "SECOND"};
  CString<11> THIRD{this, "THIRD"};
};
inline thread_local TextsTable TXT;

inline void createShop(const std::function<void()>& seed = {}) {
  createTables(std::vector<Table*>{&SHL, &BOX, &PRT, &ORD, &TXT}, seed);
}

/// Inserts a row with these first fields.
inline Level add(Table& table, const Row& values) {
  Access(table).PrimeRecord();
  table.restore(values);
  return Access(table).TryInsert();
}

/// A result as "a,b c,d".
inline std::string rowsOf(std::string_view sql) {
  std::string text;
  for (const Row& row : connection().query(sql)) {
    if (!text.empty()) text += ' ';
    for (const Value& value : row) text += (&value == &row.front() ? "" : ",") + value.text();
  }
  return text;
}

/// Adds boxes with eight-digit codes to shelf "A", as another program would.
inline void addManyBoxes(int count) {
  connection().execute(
      "INSERT INTO BOX (SHELF, CODE, NAME, UNITS) WITH RECURSIVE counter(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM "
      "counter WHERE n + 1 < ?) SELECT 'A', CAST(10000000 + n AS TEXT), 'Caja ' || (n % 3), n FROM counter",
      {count});
}

/// The failure that an action throws, if any.
inline Failure failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DatabaseError& error) {
    return error.failure();
  }
  return Failure::None;
}

/// Runs on a thread of its own, so with other buffers and another connection.
template <class Action>
auto asAnotherUser(Action action) {
  return std::async(std::launch::async, action);
}

/// The shop's empty tables on each back end, with a reporter that only takes note.
class ShopTest : public testing::TestWithParam<Backend>, private ErrorClass {
 protected:
  ShopTest() {
    setErrorsInForce(this);
    createShop();
  }
  ~ShopTest() override { setErrorsInForce(nullptr); }

  TestDatabase database_{GetParam()};
  std::vector<std::string> reports_;

 private:
  void report(const std::string& text) override { reports_.push_back(text); }
};

}  // namespace qarn1::shop
