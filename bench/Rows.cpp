/*
 * Writes the items that are measured and counts rows for the checks. Items are generated inside
 * the database from a recursive table of numbers, and code and SQL build the same item code from
 * the same number, so a test can name any item without reading it.
 */
#include "bench/Rows.h"

#include <fmt/core.h>

#include <algorithm>

#include "bench/Figures.h"
#include "platform/database/Database.h"

namespace qarn1 {
namespace {

/// Added to an item's number, it gives all codes one length.
constexpr int kCodeBase = 10'000'000;
constexpr int kItemsPerStatement = 100'000;

// The family is 10 + I % 90, so neighbouring codes lie far apart by description: item 89 is in
// family 99 and item 90 in family 10. Only items 10, 20, 30 and so on get a balance.
void addItems(int first, int last) {
  const std::string numbers = withNumbers(first, last);
  connection().execute(
      fmt::format("{0} INSERT INTO ART (CNSART, COMPANIA, BODEGA, ARTICULO, DESCRIPCION, PRESENTACION, TIPO, UND) "
                  "SELECT I, '01', '01', {1}, 'Familia ' || (10 + I % 90) || ' ' || {1}, 'Caja', 'U', 'UN' FROM N",
                  numbers, itemCodeSql("I")));
  connection().execute(
      fmt::format("{} INSERT INTO SAI (CNSSAI, COMPANIA, BODEGA, ANO, MES, ARTICULO, CCOSTO, EXIST, COSTO) "
                  "SELECT I, '01', '01', '2020', '01', {}, '15', 50, {} FROM N WHERE I % {} = 0",
                  numbers, itemCodeSql("I"), kUnitCost, kItemsPerBalance));
}

}  // namespace

std::string itemCode(int number) { return fmt::format("A{}", kCodeBase + number); }

std::string itemCodeSql(std::string_view number) { return fmt::format("('A' || ({} + {}))", kCodeBase, number); }

// The first number is given unconditionally, so `first` must not be greater than `last`.
std::string withNumbers(int first, int last) {
  return fmt::format("WITH RECURSIVE N (I) AS (SELECT {} UNION ALL SELECT I + 1 FROM N WHERE I < {})", first, last);
}

void addWarehouse(std::string_view code) {
  connection().execute("INSERT INTO BDG (COMPANIA, BODEGA, TIPO_COSTO, MBODEGA) VALUES ('01', ?, 'H', '01')", {code});
}

// Relies on the items present being numbered from 1 without gaps. From 1,000 to 100,000 it adds
// 1,001 to 100,000 in one statement; it never removes any.
void growItemsTo(int count) {
  for (int had = countOf(fmt::format("ART WHERE {}", kInWarehouse)); had < count; had += kItemsPerStatement) {
    addItems(had + 1, std::min(had + kItemsPerStatement, count));
  }
}

int countOf(std::string_view rows) {
  return static_cast<int>(connection().query(fmt::format("SELECT COUNT(*) FROM {}", rows))[0][0].integer());
}

void requireCount(std::string_view rows, int expected) {
  require(fmt::format("rows of {}", rows), std::to_string(countOf(rows)), std::to_string(expected));
}

}  // namespace qarn1
