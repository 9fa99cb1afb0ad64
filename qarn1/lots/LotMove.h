#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/classes/FileManager.h"
#include "qarn1/lots/DerivedLot.h"

namespace qarn1 {

/// Why a move wrote nothing.
struct MoveRefusal {
  enum Kind {
    Check,    ///< The move is not allowed.
    Failure,  ///< The database did not take a step of it: a stop message.
    Reported  ///< A table's manager has told the user already.
  };

  Kind kind;
  std::string text = {};
};

/// The move of stock from a lot into a new one, derived from it: the one place where this library changes stock.
///
/// In every month the two lots together hold what the old one held before, or nothing is written.
class LotMove {
 public:
  /// Starts from the lot in LIV and the item of the link in ARTL, and reads their row of the current month into SAIL.
  /// The quantity that the lot is to keep in this month is then put into SAIL:EXIST.
  LotMove();

  /// Whether SAIL:EXIST is another quantity than the month's.
  bool isAskedFor() const;

  /// Checks the quantity and moves the rest, in one transaction with `saveLot`, which writes the old lot's own row.
  /// It leaves the derived lot in LIV and ARTL. After a refusal, or a DatabaseError, the buffers are as they were.
  std::optional<MoveRefusal> run(const std::function<bool()>& saveLot);

 private:
  /// A stored month of the old lot, and what becomes of it.
  struct Month {
    Row stored;
    SplitMonth split;
  };

  Level fetchMonthRow(Lock lock) const;
  void checkMonthRowUnchanged() const;
  void checkQuantity() const;
  void planMonths();
  void chooseNumber();
  bool isTaken(const std::string& number) const;

  void RollForwardLotBalances() const;
  void CreateNewLotBalances() const;
  void MoveMovementToNewLot() const;
  void ReduceOldLotMovements(const std::string& condition, const std::vector<Row>& movements, double moved) const;
  void InsertNewLot() const;
  void RestoreNewLotZone() const;
  void InsertNewLotLink() const;

  // As the form opened. Another window may change the current warehouse or item meanwhile.
  Row openedLot_;
  Row openedMonth_;
  Value company_;
  Value warehouse_;
  Value item_;
  Value oldLot_;
  int openedDate_ = 0;

  // Of the run in hand.
  double kept_ = 0;
  int date_ = 0;
  std::string newLot_;
  std::vector<Month> months_;
};

}  // namespace qarn1
