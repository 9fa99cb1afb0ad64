#pragma once

#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/database/Table.h"

namespace qarn1 {

using Fields = std::vector<const Field*>;

/// Earlier than any date that a field can hold.
inline constexpr std::string_view earliestDate = "'0001-01-01'";

/// A piece of SQL together with the values of its parameters.
class Sql {
 public:
  Sql() = default;
  Sql(const char* text) : text_(text) {}
  Sql(std::string text) : text_(std::move(text)) {}
  Sql(std::string_view text) : text_(text) {}

  /// A parameter of the value's own type.
  static Sql parameter(Value value);
  /// The value as a parameter, neither cut nor rounded, of the type of the field's column.
  static Sql parameter(const Field& field, const Value& value);
  /// The condition that `column`, which stands for the field, has the value.
  static Sql equal(const Sql& column, const Field& field, const Value& value);
  /// The condition that it has one of the values, of which there is at least one.
  static Sql anyOf(const Sql& column, const Field& field, const std::vector<Value>& values);
  static Sql joined(const std::vector<Sql>& pieces, std::string_view separator);

  Sql& operator+=(const Sql& more);
  friend Sql operator+(Sql left, const Sql& right) { return std::move(left += right); }

  std::int64_t execute() const;
  /// The stored values of a result whose columns are these fields.
  std::vector<Row> read(const Fields& fields, Lock lock = Lock::None) const;
  /// Like read(), through a statement that the connection prepares once.
  std::vector<Row> readPrepared(const Fields& fields) const;

 private:
  std::int64_t run(RowSink* sink, Lock lock) const;

  std::string text_;
  Row values_;
};

/// A value from a user or a procedure, as it would be stored: a text is valid and has no trailing blanks.
Value storable(const Value& value);
/// The texts that other programs may have stored for a text of the field: the text as a field holds it, and the same
/// padded with blanks to the width of the program's own column, up to one character past the field's.
std::vector<Value> paddings(const Field& field, const Value& value);

Fields fieldsOf(const std::vector<Field*>& fields);
bool contains(const Fields& fields, const Field* field);
/// `fields`, followed by those of `more` that are not among them.
Fields extended(Fields fields, const Fields& more);
/// "A, B, C".
std::string columnList(const Fields& fields);
/// A column in ORDER BY, with blank dates first.
std::string orderTerm(std::string_view column, const Field& field, bool ascending = true);

/// Runs a statement through `run` and gives its rows as the stored values of these fields.
std::vector<Row> readRows(const Fields& fields, const std::function<void(RowSink*)>& run);

/// Where the database keeps roles, makes those that are missing and grants them what `access` says of each table.
/// On creating the tables it always does, and makes the creator an administrator; later, only the tables' owner
/// does, and only when something is missing.
void keepRoles(std::span<Table* const> tables, const AccessRule& access, bool creating);

}  // namespace qarn1
