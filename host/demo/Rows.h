#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/database/Table.h"

namespace qarn1::demo {

inline constexpr const char* kCompany = "01";
inline constexpr const char* kSite = "1";
inline constexpr const char* kWarehouse = "01";

/// The balances begin this many months before the current one.
inline constexpr int kMonthsOfHistory = 5;

/// Inserts rows that hold values for `columns`, in the demonstration's company and warehouse unless they name others.
/// `complete` may fill further fields of each. Throws when a value does not fit or a row is refused.
void insertRows(Table& table, const std::vector<Field*>& columns, const std::vector<Row>& rows,
                const std::function<void()>& complete = {});

/// Reads into the buffer the row of the demonstration's company and warehouse with this code. Throws without one.
void fetchByCode(Field& codeField, const Value& code);

/// A calendar month, counted from the current one: -1 is last month.
class Month {
 public:
  explicit Month(int fromNow);

  int day(int dayOfMonth) const;
  int lastDay() const;
  /// As periods and balances hold them: "2025" and "03".
  std::string yearText() const;
  std::string monthText() const;

 private:
  int firstDay_;
};

}  // namespace qarn1::demo
