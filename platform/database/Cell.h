#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/values/Field.h"

namespace qarn1 {

/// One value on its way to or from the database. It only borrows its text.
struct Cell {
  /// A Date, whose day number is in `integer`, is only ever sent; dates come back as ISO text.
  enum class Kind : std::uint8_t { Null, Integer, Real, Text, Date };

  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string_view text = {};

  static Cell of(const Value& value) {
    if (value.isText()) return {.kind = Kind::Text, .text = value.textView()};
    if (value.isInteger()) return {.kind = Kind::Integer, .integer = value.integer()};
    return {.kind = Kind::Real, .real = value.number()};
  }

  /// The value as a column of that type stores it.
  static Cell of(const Value& value, FieldType type) {
    if (type != FieldType::Date) return of(value);
    return value.integer() > 0 ? Cell{.kind = Kind::Date, .integer = value.integer()} : Cell{};
  }

  /// NULL is a blank text.
  Value value() const {
    if (kind == Kind::Integer) return integer;
    if (kind == Kind::Real) return real;
    return text;
  }

  /// The stored value for a field, neither cut nor rounded: a date is its day number.
  Value valueFor(const Field& field) const;
};

/// Takes the rows of a result as they arrive.
class RowSink {
 public:
  virtual void take(std::span<const Cell> row) = 0;

 protected:
  ~RowSink() = default;
};

}  // namespace qarn1
