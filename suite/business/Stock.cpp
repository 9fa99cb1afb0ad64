#include "suite/business/Stock.h"

#include <fmt/format.h>

#include "platform/classes/Attempt.h"
#include "platform/database/Cell.h"
#include "platform/database/Sql.h"
#include "suite/dictionary/Lots.h"

namespace qarn1 {
namespace {

/// Reads the latest row, up to a month, of one item and one set of dimensions in a table of balances.
class LatestBalance {
 public:
  /// `dimensions` are the table's columns that tell one item's rows of a month apart.
  LatestBalance(Table& table, std::initializer_list<std::string_view> dimensions)
      : table_(table),
        fields_(fieldsOf(table.fields())),
        statement_(fmt::format("SELECT {} FROM {} WHERE COMPANIA = ? AND BODEGA = ? AND ARTICULO = ? AND "
                               "(ANO, MES) <= (?, ?) AND {} = ? ORDER BY ANO DESC, MES DESC LIMIT 1",
                               columnList(fields_), table.sqlName(), fmt::join(dimensions, " = ? AND "))) {}

  /// `question` is the company, warehouse, item, year and month. Without such a row the buffer is cleared.
  Level read(Row question, const Row& dimensions) {
    question.insert(question.end(), dimensions.begin(), dimensions.end());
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

void readItemBalance(const Row& question, const StockDimensions& asked) {
  thread_local LatestBalance balance(
      SAI, {"SUC_CIA", "AREA", "UBICACION", "DPTO", "CCOSTO", "GRUPO", "SUBGRUPO", "LOTENROINTERNO"});
  const Row dimensions{asked.SUCURSAL, asked.AREA,  asked.UBICACION, asked.DPTO,
                       asked.CCOSTO,   asked.GRUPO, asked.SUBGRUPO,  ""};
  if (balance.read(question, dimensions) == Level::Notify && !asked.CCOSTO.isBlank()) {
    balance.read(question, Row(dimensions.size()));
  }
}

void readLotBalance(const Row& question, const Value& lot) {
  thread_local LatestBalance balance(SAIL, {"LOTENROINTERNO"});
  if (lot.isBlank()) return balance.clear();
  balance.read(question, {lot});
}

}  // namespace

double VEREXIST(const Value& warehouse, const Value& item, const Value& year, const Value& month,
                const StockDimensions& dimensions, int /*flag1*/, int /*flag2*/, int /*flag3*/, int /*flag4*/) {
  const Row question{GLO.CIAUSR, storable(warehouse.text()), storable(item.text()),
                     fmt::format("{:04}", year.integer()), fmt::format("{:02}", month.integer())};
  readItemBalance(question, dimensions);
  readLotBalance(question, dimensions.LOTENROINTERNO);
  return dimensions.LOTENROINTERNO.isBlank() ? stockOf(SAI) : stockOf(SAIL);
}

double VERCOSTO(const Value& item, const Value& year, const Value& month, StockDimensions& dimensions, int /*flag1*/,
                int /*flag2*/, int /*flag3*/) {
  const double stock = VEREXIST(GLO.BODEGA, item, year, month, dimensions);
  dimensions.COSTO = dimensions.LOTENROINTERNO.isBlank() ? unitCostOf(SAI) : unitCostOf(SAIL);
  return stock;
}

}  // namespace qarn1
