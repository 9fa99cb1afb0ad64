/*
 * Converts a value between its three kinds on reading, and orders values of mixed kinds. Text
 * becomes a number through toNumber, so words read as 0, and equality is derived from the
 * ordering.
 */
#include "platform/values/Value.h"

#include <cmath>
#include <limits>

#include "platform/values/Field.h"

namespace qarn1 {

Value::Value(const Field& field) : Value(field.value()) {}

std::string Value::text() const& {
  if (isText()) return text_;
  return isInteger() ? std::to_string(integer_) : numberText(real_);
}

// Inside the method the object is an lvalue, so text() here picks the const overload and does not
// call itself.
std::string Value::text() && { return isText() ? std::move(text_) : text(); }

std::int64_t Value::integer() const {
  if (isInteger()) return integer_;
  using Limits = std::numeric_limits<std::int64_t>;
  const double real = number();
  if (std::isnan(real)) return 0;
  // The largest integer becomes 2^63 as a double, one too many for the type, so equality must be
  // caught before the cast.
  if (real >= static_cast<double>(Limits::max())) return Limits::max();
  if (real <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<std::int64_t>(real);
}

double Value::number() const {
  if (isText()) return toNumber(text_);
  return isInteger() ? static_cast<double>(integer_) : real_;
}

bool Value::isBlank() const { return isText() ? qarn1::isBlank(text_) : number() == 0; }

std::weak_ordering operator<=>(const Value& left, const Value& right) {
  // UTF-8 bytes sort as their code points do.
  if (left.isText() && right.isText()) return clippedView(left.textView()) <=> clippedView(right.textView());
  if (left.isInteger() && right.isInteger()) return left.integer() <=> right.integer();
  // A word against a number counts as 0, so "abc" equals 0.
  return std::weak_order(left.number(), right.number());
}

bool operator==(const Value& left, const Value& right) { return std::is_eq(left <=> right); }

}  // namespace qarn1
