#pragma once

#include <algorithm>
#include <vector>

namespace qarn1 {

/// Rows in memory, and a current record through which they are written and read.
///
/// `Record` is a plain struct of fields. The queue is itself the current record, so `queue.ORDEN = 1; queue.add();`
/// appends a row. Positions count from 1, and 0 is no row.
template <class Record>
class Queue : public Record {
 public:
  Record& record() { return *this; }
  const Record& record() const { return *this; }
  void clearRecord() { record() = Record(); }

  int size() const { return static_cast<int>(rows_.size()); }
  bool empty() const { return rows_.empty(); }
  /// The row last added or read.
  int position() const { return position_; }

  /// Appends the current record.
  void add() {
    rows_.push_back(record());
    position_ = size();
  }

  /// Reads a row into the current record. When there is no such row, it answers false and leaves the record alone.
  bool get(int position) {
    position_ = position >= 1 && position <= size() ? position : 0;
    if (position_ != 0) record() = rows_[position_ - 1];
    return position_ != 0;
  }

  /// Writes the current record over the row last added or read.
  bool put() {
    if (position_ != 0) rows_[position_ - 1] = record();
    return position_ != 0;
  }

  /// Removes every row, and leaves the current record alone.
  void free() {
    rows_.clear();
    position_ = 0;
  }

  /// Orders the rows by one field, as in `sortBy(&Line::ORDEN)`. Equal rows keep their order.
  template <class Member>
  void sortBy(Member Record::*field) {
    std::stable_sort(rows_.begin(), rows_.end(),
                     [field](const Record& left, const Record& right) { return left.*field < right.*field; });
    position_ = 0;
  }

  /// The rows themselves, for work that need not pass through the current record.
  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<Record> rows_;
  int position_ = 0;
};

}  // namespace qarn1
