/*
 * Gives the other parts their two ways into the database, insertRows and fetchByCode, and the
 * Month they date rows with. Both functions work through the table's one shared buffer and turn
 * any result but Benign into an exception.
 */
#include "host/demo/Rows.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/classes/FileManager.h"
#include "platform/values/Calendar.h"

namespace qarn1::demo {
namespace {

void primeInWarehouse(Table& table) {
  Access(table).PrimeRecord();
  // Tables without these fields are left as they are.
  if (Field* company = table.find("COMPANIA")) *company = kCompany;
  if (Field* warehouse = table.find("BODEGA")) *warehouse = kWarehouse;
}

[[noreturn]] void fail(const Table& table, std::string_view cause) {
  throw std::runtime_error(
      fmt::format("No se pudieron crear los datos de demostración ({}): {}", table.title(), cause));
}

}  // namespace

void insertRows(Table& table, const std::vector<Field*>& columns, const std::vector<Row>& rows,
                const std::function<void()>& complete) {
  for (const Row& row : rows) {
    primeInWarehouse(table);
    for (std::size_t index = 0; index < row.size(); ++index) {
      Field& column = *columns.at(index);
      column = row[index];
      // Reading the value back shows whether the field altered it, for instance by cutting a text
      // short.
      if (column.value() != row[index])
        fail(table, fmt::format("\"{}\" no cabe en {}", row[index].text(), column.name()));
    }
    if (complete) complete();
    if (Access(table).TryInsert() != Level::Benign) fail(table, lastError().description());
  }
  table.clear();
}

void fetchByCode(Field& codeField, const Value& code) {
  auto& table = dynamic_cast<Table&>(*codeField.owner());
  // Priming comes first because it would overwrite the code.
  primeInWarehouse(table);
  codeField = code;
  if (Access(table).Fetch(table.identity()) != Level::Benign) fail(table, fmt::format("falta \"{}\"", code.text()));
}

// The month may fall outside 1 to 12, as 2 - 5 = -3 does, and dayNumber must carry it into the
// year.
Month::Month(int fromNow) : firstDay_(dayNumber(yearOf(today()), monthOf(today()) + fromNow, 1)) {}

int Month::day(int dayOfMonth) const { return firstDay_ + dayOfMonth - 1; }

// Day 0 of the next month is the last of this one.
int Month::lastDay() const { return dayNumber(yearOf(firstDay_), monthOf(firstDay_) + 1, 0); }

std::string Month::yearText() const { return std::to_string(yearOf(firstDay_)); }

std::string Month::monthText() const { return fmt::format("{:02}", monthOf(firstDay_)); }

}  // namespace qarn1::demo
