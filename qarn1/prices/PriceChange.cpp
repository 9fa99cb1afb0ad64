#include "qarn1/prices/PriceChange.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/classes/FileManager.h"
#include "platform/window/Message.h"
#include "qarn1/frame/SqlReport.h"
#include "suite/business/FNSQLFMT.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Prices.h"

namespace qarn1 {
namespace {

/// Why no price was changed; neither, when all were.
struct Outcome {
  std::optional<TableError> failure;
  std::optional<std::string> firstNegativeItem;
  std::int64_t changed = 0;
};

std::string statementFor(const PriceRange& range) {
  const PriceRange::Kind kind = range.kind();
  const std::string column = kind == PriceRange::Kind::Items   ? " RLP.CODIGO_ITEM"
                             : kind == PriceRange::Kind::Lists ? " RLP.LISTA"
                                                               : " RLP.MONEDA";
  std::string sql = "SELECT * FROM RLP  WHERE  RLP.COMPANIA   = " + FNSQLFMT(GLO.CIAUSR);
  // A price typed in its form belongs to no warehouse.
  sql += " AND   (RLP.BODEGA     = " + FNSQLFMT(GLO.BODEGA) + " OR RLP.BODEGA = " + FNSQLFMT("") + ")";
  sql += " AND   RLP.CODIGO_USO = " + FNSQLFMT("Articulo");
  sql += " AND  " + column + " >= " + FNSQLFMT(range.DESDE);
  sql += " AND  " + column + " <= " + FNSQLFMT(range.HASTA);
  return sql;
}

/// Writes new prices many to a statement: one for each would cost a server's round trip and a savepoint for each.
/// The rows must be locked since they were read. Operations throw DatabaseError.
class PriceWriter {
 public:
  /// Takes the price in the buffer, for the row last read.
  void add() {
    const Row& stored = RLP.lastRead();
    values_.insert(values_.end(), {stored[RLP.indexOf(RLP.CNSRLP)], stored[RLP.indexOf(RLP.CODIGO_IDENTIFICADOR)],
                                   RLP.PRECIO.value()});
    ++written_;
    if (++rows_ == kGroupSize) flush();
  }

  std::int64_t rowsWritten() const { return written_; }

  void flush() {
    if (rows_ == 0) return;
    // Planned anew each time, for the size that the table has now.
    std::string sql = "UPDATE RLP SET PRECIO = V.column3 FROM (VALUES ";
    for (int row = 0; row < rows_; ++row) {
      sql.append(row == 0 ? "" : ", ").append("(CAST(? AS BIGINT), ?, CAST(? AS DOUBLE PRECISION))");
    }
    // The "||" keeps the database off the index by warehouse, which narrows nothing down.
    sql += ") AS V WHERE RLP.CNSRLP = V.column1 AND RLP.CODIGO_IDENTIFICADOR || '' = V.column2";
    if (connection().execute(sql, values_) != rows_) throw DatabaseError(Failure::Changed);
    values_.clear();
    rows_ = 0;
  }

 private:
  static constexpr int kGroupSize = 100;

  Row values_;
  int rows_ = 0;
  std::int64_t written_ = 0;
};

Outcome changePrices(const std::string& statement, const PriceChange& change) {
  Transaction transaction;
  FileManager& prices = Access(RLP);
  if (prices.sendSql(statement, Lock::Rows) != Level::Benign) return {lastError(), {}};

  PriceWriter writer;
  std::optional<std::string> firstNegative;
  Level read;
  while ((read = prices.TryNext()) == Level::Benign) {
    const double price = change.appliedTo(RLP.PRECIO.number());
    // A price that other programs left below zero is no reason to refuse the rest: only crossing zero is.
    if (price < 0 && RLP.PRECIO.number() >= 0 && !change.increases) {
      // The rows come in no order, so the rest are still read.
      if (!firstNegative || RLP.CODIGO_ITEM < *firstNegative) firstNegative = RLP.CODIGO_ITEM.text();
    } else if (!firstNegative) {
      RLP.PRECIO = price;
      writer.add();
    }
  }
  if (read == Level::Fatal) return {lastError(), {}};
  if (firstNegative) return {{}, firstNegative};
  writer.flush();
  transaction.commit();
  return {{}, {}, writer.rowsWritten()};
}

}  // namespace

PriceRange::Kind PriceRange::kind() const {
  return TIPCGHPR == "Por Moneda" ? Kind::Currencies : TIPCGHPR == "Por Lista de Precios" ? Kind::Lists : Kind::Items;
}

double PriceChange::appliedTo(double price) const {
  const double difference = isPercentage ? price * amount / 100.0 : amount;
  // Taking the whole of a price away gives 0, and not a negative price that the last bit of noise would make.
  return amountSum(price, increases ? difference : -difference);
}

std::optional<std::int64_t> AplicarCambioPrecios(const PriceRange& range, const PriceChange& change) {
  Outcome outcome;
  try {
    outcome = changePrices(statementFor(range), change);
  } catch (const DatabaseError& error) {
    ErrorStatusClass::ofThisThread().setError(error);
    outcome.failure = lastError();
  }

  if (outcome.failure) stopWithSqlError(*outcome.failure);
  if (outcome.firstNegativeItem) {
    message("El precio del artículo " + *outcome.firstNegativeItem + " quedaría negativo.\nNo se cambió ningún precio.",
            "Revise", MessageIcon::Warning);
  }
  if (outcome.failure || outcome.firstNegativeItem) return std::nullopt;
  return outcome.changed;
}

}  // namespace qarn1
