#include "suite/business/Stock.h"

#include <fmt/format.h>

#include "platform/classes/Attempt.h"
#include "platform/database/Cell.h"
#include "platform/database/Sql.h"
#include "suite/dictionary/Lots.h"

namespace qarn1 {
namespace {

/// Reads the latest row, up to a month, of one item or lot in a table of balances.
class LatestBalance {
 public:
  /// `subject` is the column that stands before the year in the key by item. `others` must be equal too.
  ///
  /// The subject is asked for as a range, so that only that key gives the order. With "=", PostgreSQL without fresh
  /// statistics takes the key by month just as well, and walks through the whole warehouse for a row that is missing.
  LatestBalance(Table& table, std::string_view subject, std::initializer_list<std::string_view> others)
      : table_(table),
        fields_(fieldsOf(table.fields())),
        statement_(fmt::format("SELECT {0} FROM {1} WHERE COMPANIA = ? AND BODEGA = ? AND (ANO, MES) <= (?, ?) AND "
                               "{2} BETWEEN ? AND ? AND {3} = ? ORDER BY {2} DESC, ANO DESC, MES DESC LIMIT 1",
                               columnList(fields_), table.sqlName(), subject, fmt::join(others, " = ? AND "))) {}

  /// `question` is the company, warehouse, year and month. Without such a row the buffer is cleared.
  Level read(Row question, const Value& subject, const Row& others) {
    question.insert(question.end(), 2, subject);
    question.insert(question.end(), others.begin(), others.end());
    std::vector<Cell> cells;
    for (const Value& value : question) cells.push_back(Cell::of(value));

    const Level level = attempt([&] {
      std::vector<Row> rows = readRows(fields_, [&](RowSink* sink) { connection().run(statement_, cells, sink); });
      if (rows.empty()) return Failure::NotFound;
      table_.load(std::move(rows.front()));
      return Failure::None;
    });
    if (level != Level::Benign) clear();
    return level == Level::Fatal ? reported(table_, level) : level;
  }

  void clear() {
    table_.clear();
    table_.lastRead().clear();
  }

 private:
  Table& table_;
  Fields fields_;
  PreparedSql statement_;
};

void readItemBalance(const Row& question, const Value& item, const StockDimensions& asked) {
  thread_local LatestBalance balance(
      SAI, "ARTICULO", {"SUC_CIA", "AREA", "UBICACION", "DPTO", "CCOSTO", "GRUPO", "SUBGRUPO", "LOTENROINTERNO"});
  const Row dimensions{asked.SUCURSAL, asked.AREA,  asked.UBICACION, asked.DPTO,
                       asked.CCOSTO,   asked.GRUPO, asked.SUBGRUPO,  ""};
  if (balance.read(question, item, dimensions) == Level::Notify && !asked.CCOSTO.isBlank()) {
    balance.read(question, item, Row(dimensions.size()));
  }
}

void readLotBalance(const Row& question, const Value& item, const Value& lot) {
  thread_local LatestBalance balance(SAIL, "LOTENROINTERNO", {"ARTICULO"});
  if (lot.isBlank()) return balance.clear();
  balance.read(question, lot, {item});
}

}  // namespace

double VEREXIST(const Value& warehouse, const Value& item, const Value& year, const Value& month,
                const StockDimensions& dimensions, int /*flag1*/, int /*flag2*/, int /*flag3*/, int /*flag4*/) {
  const Row question{GLO.CIAUSR, storable(warehouse.text()), fmt::format("{:04}", year.integer()),
                     fmt::format("{:02}", month.integer())};
  const Value code = storable(item.text());
  readItemBalance(question, code, dimensions);
  readLotBalance(question, code, dimensions.LOTENROINTERNO);
  return dimensions.LOTENROINTERNO.isBlank() ? stockOf(SAI) : stockOf(SAIL);
}

double VERCOSTO(const Value& item, const Value& year, const Value& month, StockDimensions& dimensions, int /*flag1*/,
                int /*flag2*/, int /*flag3*/) {
  const double stock = VEREXIST(GLO.BODEGA, item, year, month, dimensions);
  dimensions.COSTO = dimensions.LOTENROINTERNO.isBlank() ? unitCostOf(SAI) : unitCostOf(SAIL);
  return stock;
}

}  // namespace qarn1
