/*
 * Fits whatever is assigned to a variable to the variable's own type and size. Assignment and
 * arithmetic end in the virtual `assign`, which here stores what `converted` returns, while
 * `canHold` tells beforehand whether the size suffices. A variable with an owner also adds itself
 * to the owner's list, as a raw pointer.
 */
#include "platform/values/Field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/values/Group.h"

namespace qarn1 {
namespace {

// A text with no more bytes than `width` has no more characters either, so the short way out needs
// no count. The second `clip` is for cuts that end on a blank: "AB CD" cut to 3 is "AB ", kept as
// "AB".
Value fittedText(std::string_view text, int width) {
  text = clippedView(text);
  if (text.size() <= static_cast<std::size_t>(width) && isSanitized(text)) return text;
  return clip(firstCharacters(sanitized(text), width));
}

/// A number out of range stops at the limit: wrapping around would turn a large stock into a negative one.
template <class Integer>
Value limitedTo(const Value& value) {
  using Limits = std::numeric_limits<Integer>;
  return std::clamp<std::int64_t>(value.integer(), Limits::min(), Limits::max());
}

/// No column can store an infinity, and no picture can show one.
double finite(double number) { return std::isfinite(number) ? number : 0; }

/// A number of so many digits, of which so many are decimals, stops at its limit too: 5,2 at 999.99.
double limitedTo(double number, int width, int places) {
  const double largest = std::pow(10.0, width - places) - std::pow(10.0, -places);
  // Rounding comes before the clamp: in a 5,2 the number 999.996 becomes 1000.00 and then 999.99.
  return std::clamp(rounded(finite(number), places), -largest, largest);
}

}  // namespace

Field::Field(FieldType type, int width, int places, Group* owner, std::string_view name)
    : name_(name), owner_(owner), type_(type), width_(width), places_(places) {
  // `converted` reads the type and the size, so it can run only once these are set.
  value_ = converted(Value());
  if (owner_) owner_->fields_.push_back(this);
}

Field::Field(const Field& other)
    : value_(other.value()), type_(other.type_), width_(other.width_), places_(other.places_) {}

Value Field::value() const { return value_; }

void Field::assign(const Value& value) { value_ = converted(value); }

Field& Field::operator=(const Value& value) {
  assign(value);
  return *this;
}

Field& Field::operator=(const Field& other) {
  if (this != &other) assign(other.value());
  return *this;
}

// The sum is a double that goes through `assign`, so it stops at the limit as well: a Byte at 250
// plus 10 is 255.
Field& Field::operator+=(const Value& amount) { return *this = Value(number() + amount.number()); }

Field& Field::operator-=(const Value& amount) { return *this = Value(number() - amount.number()); }

Value Field::converted(const Value& value) const {
  switch (type_) {
    case FieldType::CString:
    case FieldType::String:
      return value.isText() ? fittedText(value.textView(), width_) : fittedText(value.text(), width_);
    case FieldType::Byte:
      return limitedTo<std::uint8_t>(value);
    case FieldType::Short:
      return limitedTo<std::int16_t>(value);
    case FieldType::Long:
    case FieldType::Date:
      return limitedTo<std::int32_t>(value);
    case FieldType::Real:
      return finite(value.number());
    case FieldType::Decimal:
      return limitedTo(value.number(), width_, places_);
  }
  return value;
}

// Trailing blanks and surplus decimals do not count as a loss: a 5,2 can hold 999.994, which
// rounds to 999.99, but not 999.996. For whole numbers the test is whether the conversion changes
// them: 300 in a Byte becomes 255, so it does not fit.
bool Field::canHold(const Value& value) const {
  if (isText()) return characterCount(clip(value.text())) <= width_;
  if (type_ == FieldType::Real) return std::isfinite(value.number());
  if (type_ == FieldType::Decimal) return std::abs(rounded(value.number(), places_)) < std::pow(10.0, width_ - places_);
  return converted(value).integer() == value.integer();
}

std::string Field::name() const {
  if (!owner_ || owner_->prefix().empty()) return std::string(name_);
  return std::string(owner_->prefix()).append(":").append(name_);
}

// Without a colon, `find` gives npos, and adding 1 wraps it to 0, so the whole name is the label.
std::string_view Field::label() const { return owner_ ? name_ : name_.substr(name_.find(':') + 1); }

}  // namespace qarn1
