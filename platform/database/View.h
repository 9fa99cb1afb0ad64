#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/DatabaseError.h"
#include "platform/database/Table.h"

namespace qarn1 {

enum class Join { Inner, Outer };

/// One field of a range, and the value that it must have. A text that the user or the session gives also stands for
/// the stored texts that other programs padded with blanks; one copied from a stored row (`asStored`), such as a
/// parent's key, is sought as it is stored, whatever bytes it holds.
struct RangeValue {
  Field* field;
  Value value;
  bool asStored = false;

  /// Stored texts that differ only in their trailing blanks are other values here.
  friend bool operator==(const RangeValue& one, const RangeValue& other);
};

/// An ordered and filtered reading of a table, and of others joined to it. It reads a page at a time by key, never
/// by offset, and holds nothing open between calls. Reading throws DatabaseError.
///
/// A Row is the whole record followed by the joined records, and is also its own position.
class View {
 public:
  explicit View(Table& table);

  Table& table() const { return *table_; }

  /// The identity's missing fields are appended. Without an order the view follows the identity.
  void setOrder(std::vector<Field*> fields);
  /// Only the rows whose fields have these values.
  void setRange(std::vector<RangeValue> equal);
  /// Only the rows that meet a condition such as "UPPER(BDG:DESCRIPCION) >= 'A' AND BDG:TIPO <> LOC:TIPO"; blank for
  /// all. See Filter.h for the language. The text is parsed, and bound fields are read, at each reading.
  void setFilter(std::string_view text);
  /// Lets filters name a local or a global. The field must outlive the view.
  void bind(const Field& field);
  /// Adds to each row the one of another table whose key begins with the values of `from`. A field of `from` that
  /// belongs to none of the view's tables counts with its value at each reading.
  void join(const Key& other, std::vector<Field*> from, Join kind);

  std::vector<Row> first(int count) const;
  /// Nearest the end first.
  std::vector<Row> last(int count) const;
  std::vector<Row> after(const Row& position, int count, bool inclusive = false) const;
  /// Nearest first.
  std::vector<Row> before(const Row& position, int count, bool inclusive = false) const;
  /// The first rows at or after a value of one of the order's fields. Order fields ahead of it that the range leaves
  /// free count with the values in the buffer.
  std::vector<Row> locate(const Field& orderField, const Value& value, int count) const;

  /// Into the buffers, as a row just read, so that an update or a delete can follow.
  void load(const Row& row) const;
  /// The buffers as a position.
  Row current() const;
  /// The row as it is stored now, whatever the range and the filter; none when it is gone.
  std::optional<Row> reread(const Row& row) const;
  bool sameRecord(const Row& one, const Row& other) const;
  /// Whether the stored row is among the view's: within its range and its filter.
  bool inRange(const Row& row) const;
  /// Where a field of the view's tables stands in a Row.
  std::optional<std::size_t> indexOf(const Field& field) const;

  /// For a scroll bar, without counting: how far from the first row (0) to the last (1) the row lies, judged by the
  /// first field of the order in which those two differ.
  double fractionOf(const Row& row) const;
  /// The first rows from about that far on; at the very end, the last row alone.
  std::vector<Row> atFraction(double fraction, int count) const;

 private:
  class Query;
  struct Spread;

  struct Joined {
    const Key* key;
    std::vector<Field*> from;
    Join kind;
  };

  void resolveRange() const;
  std::optional<Spread> spread() const;
  std::vector<Table*> tables() const;
  std::vector<const Field*> identityFields() const;
  std::vector<const Field*> freeOrder() const;
  Row valuesOf(const std::vector<const Field*>& fields, const Row& row) const;
  std::vector<Row> seek(const Row& start, int count, bool forwards, bool inclusive) const;

  Table* table_;
  std::vector<Field*> order_;
  std::vector<RangeValue> range_;
  /// What each value of the range stands for among the stored texts, as last looked up: more than one where other
  /// programs padded some, and then the field joins the end of the order.
  mutable std::vector<std::vector<Value>> stored_;
  std::string filter_;
  std::vector<const Field*> bound_;
  std::vector<Joined> joins_;
};

}  // namespace qarn1
