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

Outcome changePrices(const std::string& statement, const PriceChange& change) {
  Transaction transaction;
  FileManager& prices = Access(RLP);
  if (prices.sendSql(statement, Lock::Rows) != Level::Benign) return {lastError(), {}};

  std::optional<std::string> firstNegative;
  Level read;
  while ((read = prices.TryNext()) == Level::Benign) {
    const double price = change.appliedTo(RLP.PRECIO.number());
    if (price < 0 && !change.increases) {
      // The rows come in no order, so the rest are still read.
      if (!firstNegative || RLP.CODIGO_ITEM < *firstNegative) firstNegative = RLP.CODIGO_ITEM.text();
    } else if (!firstNegative) {
      RLP.PRECIO = price;
      if (prices.TryUpdate() != Level::Benign) return {lastError(), {}};
    }
  }
  if (read == Level::Fatal) return {lastError(), {}};
  if (!firstNegative) transaction.commit();
  return {{}, firstNegative};
}

}  // namespace

PriceRange::Kind PriceRange::kind() const {
  return TIPCGHPR == "Por Moneda" ? Kind::Currencies : TIPCGHPR == "Por Lista de Precios" ? Kind::Lists : Kind::Items;
}

double PriceChange::appliedTo(double price) const {
  const double difference = isPercentage ? price * amount / 100.0 : amount;
  const double result = increases ? price + difference : price - difference;
  // Taking the whole of a price away can miss 0 by the last bit, which is no negative price.
  return result < 0 && -result <= std::abs(price) * 1e-12 ? 0 : result;
}

void AplicarCambioPrecios(const PriceRange& range, const PriceChange& change) {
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
}

}  // namespace qarn1
