#include "qarn1/lots/LotMove.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/classes/FileManager.h"
#include "platform/values/Calendar.h"
#include "qarn1/frame/KeptBuffers.h"
#include "suite/business/FNSQLFMT.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Lots.h"

namespace qarn1 {
namespace {

constexpr std::string_view kNegativeStock = "No Puede Ingresar Existencias Negativas";

// These end the move: `run` catches what they throw, once everything is undone.
[[noreturn]] void refuse(std::string_view text) { throw MoveRefusal{MoveRefusal::Check, std::string(text)}; }
[[noreturn]] void fail(std::string text) { throw MoveRefusal{MoveRefusal::Failure, std::move(text)}; }
[[noreturn]] void failOn(const Table& table) { fail(fmt::format("{} {} {}", ERROR(), ERRORCODE(), table.label())); }
[[noreturn]] void giveUp() { throw MoveRefusal{MoveRefusal::Reported}; }

/// Reads the next selected row, if there is one. A selection that failed is never taken for an empty one.
bool readNext(Table& table) {
  const Level level = Access(table).TryNext();
  if (level == Level::Fatal) failOn(table);
  return level == Level::Benign;
}

std::string yearText(int date) { return fmt::format("{:04}", yearOf(date)); }
std::string monthText(int date) { return fmt::format("{:02}", monthOf(date)); }

const Value& valueIn(const Row& row, const Table& table, const Field& field) { return row[table.indexOf(field)]; }

/// What each of the quantities `held` gives of `moved`: each in turn down to zero at most, and what they cannot give
/// between them from the first.
std::vector<double> takenFrom(const std::vector<double>& held, double moved) {
  std::vector<double> taken(held.size(), 0);
  double left = moved;
  for (std::size_t row = 0; row < held.size() && left > 0; ++row) {
    taken[row] = std::clamp(held[row], 0.0, left);
    left = amountSum(left, -taken[row]);
  }
  if (left != 0 && !taken.empty()) taken.front() = amountSum(taken.front(), left);
  return taken;
}

/// Which of the two lots a month of the move would leave below zero, and in which month: the clerk typed no negative
/// number, so the plain refusal of one would not tell what to change.
std::string belowZero(const Row& stored, const MonthFigures& before, const SplitMonth& split, const Value& oldLot,
                      double kept, bool isCurrent) {
  const std::string month = valueIn(stored, SAIL, SAIL.MES).text() + "/" + valueIn(stored, SAIL, SAIL.ANO).text();
  const bool isOld = split.oldLot.stock() < 0;
  const double stock = isOld ? split.oldLot.stock() : split.derivedLot.stock();
  std::string text = fmt::format("El lote {} quedaría con una existencia de {} en {}",
                                 isOld ? oldLot.text() : "derivado", numberText(stock), month);
  if (isCurrent && !isOld) {
    text = fmt::format("El lote conservaría {}, más que los {} del mes.\n", numberText(kept),
                       numberText(before.ofTheMonth)) +
           text;
  }
  return text;
}

}  // namespace

LotMove::LotMove()
    : openedLot_(LIV.snapshot()),
      company_(LIV.COMPANIA),
      warehouse_(LIV.BODEGA),
      item_(ARTL.ARTICULO.isBlank() ? GLO.ARTICULO.value() : ARTL.ARTICULO.value()),
      oldLot_(LIV.LOTENROINTERNO),
      openedDate_(today()),
      date_(openedDate_) {
  fetchMonthRow(Lock::None);
  openedMonth_ = SAIL.snapshot();
}

bool LotMove::isAskedFor() const {
  return compareAmounts(SAIL.EXIST.number(), valueIn(openedMonth_, SAIL, SAIL.EXIST).number()) != 0;
}

std::optional<MoveRefusal> LotMove::run(const std::function<bool()>& saveLot) {
  kept_ = SAIL.EXIST.number();
  date_ = today();
  try {
    Transaction transaction;
    // Ends first: a manager's report waits for the transaction, and shows over the form.
    KeptBuffers buffers{&LIV, &ARTL, &SAI, &SAIL, &MVM};
    // One move at a time, or two would count on to the same free number. Only one who may write lots holds it.
    connection().lockTable(LIV.sqlName());

    checkMonthRowUnchanged();
    checkQuantity();
    planMonths();
    chooseNumber();

    RollForwardLotBalances();
    if (!saveLot()) giveUp();
    CreateNewLotBalances();
    InsertNewLot();
    InsertNewLotLink();

    transaction.commit();
    buffers.keep();
    return std::nullopt;
  } catch (const MoveRefusal& refusal) {
    connection().runWaitingActions();  // the reports that the undone transaction held back
    return refusal;
  }
}

// Reading and checking

/// Without such a row the buffer is cleared.
Level LotMove::fetchMonthRow(Lock lock) const {
  SAIL.COMPANIA = company_;
  SAIL.BODEGA = warehouse_;
  SAIL.ANO = yearText(date_);
  SAIL.MES = monthText(date_);
  SAIL.ARTICULO = item_;
  SAIL.LOTENROINTERNO = oldLot_;
  return Access(SAIL).Fetch(SAIL.SAILLLAVE, lock);
}

/// The user chose the quantity looking at that row. At the turn of the month it is another one, too.
void LotMove::checkMonthRowUnchanged() const {
  if (yearOf(date_) != yearOf(openedDate_) || monthOf(date_) != monthOf(openedDate_)) {
    refuse("El mes cambió mientras esta ventana estaba abierta.\nSalga y ábrala de nuevo.");
  }
  const Level fetched = fetchMonthRow(Lock::Rows);
  if (fetched == Level::Fatal) giveUp();
  if (fetched != Level::Benign || SAIL.snapshot() != openedMonth_) {
    refuse("El saldo del lote cambió mientras esta ventana estaba abierta.\nSalga y ábrala de nuevo.");
  }
}

void LotMove::checkQuantity() const {
  SAI.clear();
  SAI.COMPANIA = company_;
  SAI.BODEGA = warehouse_;
  SAI.ANO = yearText(date_);
  SAI.MES = monthText(date_);
  SAI.ARTICULO = item_;
  if (Access(SAI).Fetch(SAI.SAILLAVE, Lock::Rows) == Level::Fatal) giveUp();

  const double itemStock = amountSum(SAI.Q_INICIAL.number(), SAI.EXIST.number());
  if (compareAmounts(itemStock, kept_) < 0) {
    refuse(fmt::format("La Existencia {} del Lote a Cambiar es Mayor a la del Articulo {}", numberText(kept_),
                       numberText(itemStock)));
  }
  if (compareAmounts(LotStockBeforeChange.number(), kept_) < 0) {
    refuse("La Existencia a Cambiar es Mayor que Existencia del Lote " + numberText(LotStockBeforeChange.number()));
  }
  if (kept_ < 0) refuse(kNegativeStock);
}

void LotMove::planMonths() {
  Access(SAIL).sendSql(
      fmt::format("SELECT * FROM SAIL WHERE SAIL.LOTENROINTERNO = {0} AND SAIL.ARTICULO = {1} AND SAIL.BODEGA = {2}"
                  " AND ((SAIL.ANO = {3} AND SAIL.MES >= {4}) OR SAIL.ANO > {3}) AND SAIL.COMPANIA = {5}"
                  " ORDER BY SAIL.ARTICULO,SAIL.ANO,SAIL.MES",
                  FNSQLFMT(oldLot_), FNSQLFMT(item_), FNSQLFMT(warehouse_), FNSQLFMT(yearText(date_)),
                  FNSQLFMT(monthText(date_)), FNSQLFMT(company_)),
      Lock::Rows);
  std::vector<Row> stored;
  std::vector<MonthFigures> figures;
  while (readNext(SAIL)) {
    stored.push_back(SAIL.lastRead());
    figures.push_back({SAIL.Q_INICIAL.number(), SAIL.EXIST.number()});
  }

  months_.clear();
  for (const SplitMonth& split : splitLot(figures, kept_)) {
    const std::size_t index = months_.size();
    if (split.hasNegativeStock()) refuse(belowZero(stored[index], figures[index], split, oldLot_, kept_, index == 0));
    months_.push_back({std::move(stored[index]), split});
  }
}

void LotMove::chooseNumber() {
  const std::optional<std::string> number = derivedLotNumber(
      oldLot_.text(), LIV.LOTENROINTERNO.width(), [this](const std::string& candidate) { return isTaken(candidate); });
  if (!number) refuse("No queda un número libre para un lote derivado de " + oldLot_.text());
  newLot_ = *number;
}

/// Other programs leave balances, movements and links without their lot. The derived lot must not inherit them.
bool LotMove::isTaken(const std::string& number) const {
  return std::ranges::any_of(std::array{"LIV", "SAIL", "SAI", "MVM", "ARTL"}, [&](std::string_view table) {
    const std::string sql =
        fmt::format("SELECT 1 FROM {} WHERE COMPANIA = ? AND BODEGA = ? AND LOTENROINTERNO = ? LIMIT 1", table);
    return !connection().query(sql, {company_, warehouse_, number}).empty();
  });
}

// Writing

void LotMove::RollForwardLotBalances() const {
  for (const auto& [stored, split] : months_) {
    SAIL.load(stored);
    SAIL.Q_INICIAL = split.oldLot.initial;
    SAIL.EXIST = split.oldLot.ofTheMonth;
    if (Access(SAIL).TryUpdate() != Level::Benign) failOn(SAIL);
  }
}

void LotMove::CreateNewLotBalances() const {
  for (const Month& month : months_) {
    SAIL.restore(month.stored);
    SAIL.CNSSAIL.clear();
    SAIL.LOTENROINTERNO = newLot_;
    SAIL.Q_INICIAL = month.split.derivedLot.initial;
    SAIL.EXIST = month.split.derivedLot.ofTheMonth;
    // A derived lot has always started without costs.
    SAIL.COSTO_I.clear();
    SAIL.COSTO.clear();
    if (Access(SAIL).TryInsert() != Level::Benign) fail("ERROR AL CREAR SAIL");
    if (&month == &months_.front()) MoveMovementToNewLot();
  }
}

/// The moved quantity leaves the month's movements in the order of their numbers, each down to zero at most; only
/// what they do not hold between them takes the first below zero. The derived lot gets a copy of the first of them
/// with the moved quantity, so the month's movements still add up to the same.
void LotMove::MoveMovementToNewLot() const {
  const std::string condition = fmt::format(
      " WHERE MVM.COMPANIA = {} AND MVM.BODEGA = {} AND MVM.ARTICULO = {} AND MVM.ANO = {} AND MVM.MES = {}"
      " AND MVM.LOTENROINTERNO = {}",
      FNSQLFMT(company_), FNSQLFMT(warehouse_), FNSQLFMT(item_), FNSQLFMT(yearText(date_)), FNSQLFMT(monthText(date_)),
      FNSQLFMT(oldLot_));
  Access(MVM).sendSql("SELECT * FROM MVM" + condition + " ORDER BY MVM.CNSMVM", Lock::Rows);
  std::vector<Row> movements;
  while (readNext(MVM)) movements.push_back(MVM.lastRead());
  if (movements.empty()) return;

  const double moved = months_.front().split.derivedLot.ofTheMonth;
  ReduceOldLotMovements(condition, movements, moved);
  MVM.restore(movements.front());
  MVM.CNSMVM.clear();
  MVM.CANTIDAD = moved;
  MVM.Q_MVMES = moved;
  MVM.LOTENROINTERNO = newLot_;
  if (Access(MVM).TryInsert() != Level::Benign) fail("ERROR AL INSERTAR MVM");
}

void LotMove::ReduceOldLotMovements(const std::string& condition, const std::vector<Row>& movements,
                                    double moved) const {
  for (const Field* column : {&MVM.CANTIDAD, &MVM.Q_MVMES}) {
    std::vector<double> held;
    for (const Row& movement : movements) held.push_back(valueIn(movement, MVM, *column).number());
    const std::vector<double> taken = takenFrom(held, moved);
    for (std::size_t row = 0; row < movements.size(); ++row) {
      if (taken[row] == 0) continue;
      const std::string sql =
          fmt::format("UPDATE MVM SET {0} = {0} - {1}{2} AND MVM.CNSMVM = {3}", column->label(), numberText(taken[row]),
                      condition, valueIn(movements[row], MVM, MVM.CNSMVM).text());
      if (Access(MVM).sendSql(sql) != Level::Benign) fail("ERROR AL ACTUALIZAR MVM " + ERROR());
    }
  }
}

void LotMove::InsertNewLot() const {
  LIV.LOTENROINTERNO = newLot_;
  if (Access(LIV).TryInsert() != Level::Benign) {
    fail(fmt::format("Error al Insertar LIV {}  {}", ERRORCODE(), FILEERRORMSG()));
  }
  RestoreNewLotZone();
}

/// The user has said where the stock that is kept goes. The rest stays where the lot was.
void LotMove::RestoreNewLotZone() const {
  const auto asOpened = [this](const Field& field) {
    return fmt::format("{} = {}", field.label(), FNSQLFMT(valueIn(openedLot_, LIV, field)));
  };
  for (const auto& [code, element] : {std::pair{&LIV.GRUPO, &LIV.INDICEGRUPO}, {&LIV.SUBGRUPO, &LIV.INDICESUBGRUPO}}) {
    const std::string sql =
        fmt::format("UPDATE LIV SET {}, {} WHERE LIV.LOTENROINTERNO = {} AND LIV.COMPANIA = {} AND LIV.BODEGA = {}",
                    asOpened(*code), asOpened(*element), FNSQLFMT(newLot_), FNSQLFMT(company_), FNSQLFMT(warehouse_));
    if (Access(LIV).sendSql(sql) != Level::Benign) fail("ERROR AL ACTUALIZAR ZONA EN LIV");
  }
}

void LotMove::InsertNewLotLink() const {
  ARTL.COMPANIA = company_;
  ARTL.BODEGA = warehouse_;
  ARTL.ARTICULO = item_;
  ARTL.LOTENROINTERNO = newLot_;
  if (Access(ARTL).TryInsert() != Level::Benign) failOn(ARTL);
}

}  // namespace qarn1
