/*
 * Builds statements as text together with the values for their question marks, and runs them on
 * the current connection. Joining two pieces appends both text and values, which keeps each value
 * at the position of its mark. The field, not the value alone, decides how a parameter is written,
 * so that it suits the column's type. Results come back through a sink that turns each row of
 * cells into the values of the requested fields.
 */
#include "platform/database/Sql.h"

#include <algorithm>
#include <cmath>

#include "platform/database/Cell.h"
#include "platform/values/Calendar.h"

namespace qarn1 {
namespace {

class FieldCollector final : public RowSink {
 public:
  explicit FieldCollector(const Fields& fields) : fields_(fields) {}

  std::vector<Row> rows;

  void take(std::span<const Cell> cells) override {
    Row& row = rows.emplace_back();
    row.reserve(fields_.size());
    // The statement must give at least as many columns as there are fields, in the same order:
    // cells are matched by position alone.
    for (std::size_t index = 0; index < fields_.size(); ++index) row.push_back(cells[index].valueFor(*fields_[index]));
  }

 private:
  const Fields& fields_;
};

}  // namespace

Sql Sql::parameter(Value value) {
  Sql sql("?");
  sql.values_.push_back(std::move(value));
  return sql;
}

Sql Sql::parameter(const Field& field, const Value& value) {
  if (field.isText()) return parameter(value.isText() ? value : Value(value.text()));
  if (field.type() == FieldType::Date) {
    static const int latestDate = dayNumber(9999, 12, 31);
    if (value.integer() <= 0) return "NULL";
    // The limit is applied in 64 bits, before the cast, so that a huge number becomes the last day
    // of 9999 and does not wrap around as an int.
    return parameter(isoDate(static_cast<int>(std::min<std::int64_t>(value.integer(), latestDate))));
  }
  if (value.isInteger()) return parameter(value);
  const double number = value.number();
  if (field.type() == FieldType::Real || field.type() == FieldType::Decimal) return parameter(number);
  // For a whole-number column, 3.0 is sent as the integer 3, while 2.5 goes on to the cast below
  // and so equals no stored number, instead of being rounded to one.
  if (number == static_cast<double>(value.integer())) return parameter(value.integer());
  // PostgreSQL would take the parameter for a whole number, like its column.
  return "CAST(" + parameter(number) + " AS DOUBLE PRECISION)";
}

Sql Sql::equal(const Sql& column, const Field& field, const Value& value) {
  // A comparison with NULL by "=" is never true, so a blank date needs a condition of its own.
  if (field.type() == FieldType::Date && value.integer() <= 0) return column + " IS NULL";
  if (field.isText() && value.isText() && !isSanitized(value.textView())) {
    // Bytes that are no text come only from SQLite, where another program may have stored them as a text or as a
    // blob, which never equals a text.
    return column + " IN (" + parameter(value) + ", CAST(" + parameter(value) + " AS BLOB))";
  }
  return column + " = " + parameter(field, value);
}

Sql Sql::anyOf(const Sql& column, const Field& field, const std::vector<Value>& values) {
  if (values.size() == 1) return equal(column, field, values.front());
  std::vector<Sql> parameters;
  for (const Value& value : values) parameters.push_back(parameter(field, value));
  return column + " IN (" + joined(parameters, ", ") + ")";
}

Sql Sql::joined(const std::vector<Sql>& pieces, std::string_view separator) {
  Sql result;
  for (const Sql& piece : pieces) {
    // Tells the first piece by its address, so that a later piece with the same text still gets
    // its separator.
    if (&piece != &pieces.front()) result.text_ += separator;
    result += piece;
  }
  return result;
}

Sql& Sql::operator+=(const Sql& more) {
  text_ += more.text_;
  values_.insert(values_.end(), more.values_.begin(), more.values_.end());
  return *this;
}

std::int64_t Sql::execute() const { return run(nullptr, Lock::None); }

std::vector<Row> Sql::read(const Fields& fields, Lock lock) const {
  return readRows(fields, [&](RowSink* sink) { run(sink, lock); });
}

std::vector<Row> Sql::readPrepared(const Fields& fields) const {
  PreparedSql statement(text_);
  std::vector<Cell> cells;
  for (const Value& value : values_) cells.push_back(Cell::of(value));
  return readRows(fields, [&](RowSink* sink) { connection().run(statement, cells, sink); });
}

std::int64_t Sql::run(RowSink* sink, Lock lock) const {
  std::vector<Cell> cells;
  // A cell only views its text, so the loop goes by reference: a copy of the value would be gone
  // before the statement runs.
  for (const Value& value : values_) cells.push_back(Cell::of(value));
  return connection().run(text_, cells, sink, lock);
}

Value storable(const Value& value) { return value.isText() ? Value(clip(sanitized(value.textView()))) : value; }

std::vector<Value> paddings(const Field& field, const Value& value) {
  const std::string text = clip(field.converted(value).text());
  const int shortest = characterCount(text);
  std::vector<Value> texts;
  // For "AB" in a field of width 4 the lengths run from 2 to 5. A text already longer than that
  // gives just itself, so the list is never empty, as anyOf() requires.
  for (int length = shortest; length <= std::max(field.width() + 1, shortest); ++length) {
    texts.emplace_back(padded(text, length));
  }
  return texts;
}

Fields fieldsOf(const std::vector<Field*>& fields) { return {fields.begin(), fields.end()}; }

bool contains(const Fields& fields, const Field* field) { return std::ranges::find(fields, field) != fields.end(); }

Fields extended(Fields fields, const Fields& more) {
  for (const Field* field : more) {
    // Tests the growing list, so a field that `more` repeats is also added once.
    if (!contains(fields, field)) fields.push_back(field);
  }
  return fields;
}

std::string columnList(const Fields& fields) {
  std::string list;
  for (const Field* field : fields) list.append(list.empty() ? "" : ", ").append(field->label());
  return list;
}

std::string orderTerm(std::string_view column, const Field& field, bool ascending) {
  std::string term(column);
  if (!ascending) term += " DESC";
  // Said outright because databases differ: by default SQLite sorts NULL as the lowest value and
  // PostgreSQL as the highest.
  if (field.type() == FieldType::Date) term += ascending ? " NULLS FIRST" : " NULLS LAST";
  return term;
}

std::vector<Row> readRows(const Fields& fields, const std::function<void(RowSink*)>& run) {
  FieldCollector collector(fields);
  run(&collector);
  // A member of a local object is not moved on return by itself; without std::move all the rows
  // would be copied.
  return std::move(collector.rows);
}

}  // namespace qarn1
