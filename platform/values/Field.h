#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/values/Value.h"

namespace qarn1 {

class Group;

enum class FieldType { CString, String, Byte, Short, Long, Real, Decimal, Date };

/// A typed variable: a record's field, a global or a local.
///
/// Assignment converts to the field's type and cuts to its size. Texts are held without trailing blanks. Copying or
/// assigning copies the value only, never the name or the owner, so plain structs of fields serve as queue rows.
class Field {
 public:
  virtual ~Field() = default;

  virtual Value value() const;
  virtual void assign(const Value& value);

  Field& operator=(const Value& value);
  Field& operator=(const Field& other);
  /// Arithmetic, also on a text field.
  Field& operator+=(const Value& amount);
  Field& operator-=(const Value& amount);

  std::string text() const { return value().text(); }
  std::int64_t integer() const { return value().integer(); }
  double number() const { return value().number(); }
  bool isBlank() const { return value().isBlank(); }
  void clear() { assign(Value()); }

  /// What the field would hold if `value` were assigned to it. A number beyond the field's range stops at its limit,
  /// whatever its type, and one that is no number at all, or infinite, is 0.
  Value converted(const Value& value) const;
  /// False when the field would cut this text, or when this number is beyond its range.
  bool canHold(const Value& value) const;

  FieldType type() const { return type_; }
  bool isText() const { return type_ == FieldType::CString || type_ == FieldType::String; }
  /// The characters that a text holds, or the digits of a number.
  int width() const { return width_; }
  /// The decimals of a DECIMAL.
  int places() const { return places_; }

  /// "ART:ARTICULO" or "LOC:TIPO"; empty for a field without a name.
  std::string name() const;
  /// The name without its prefix: "ARTICULO".
  std::string_view label() const;
  Group* owner() const { return owner_; }

 protected:
  /// With an owner, `name` is the label and the field joins the group. It is kept as a view: pass a literal.
  Field(FieldType type, int width, int places, Group* owner, std::string_view name);
  Field(const Field& other);

 private:
  Value value_;
  std::string_view name_;
  Group* owner_ = nullptr;
  FieldType type_;
  int width_;
  int places_;
};

/// A field whose type is part of its declaration: `Long count;`, `Long count{"LOC:CUENTA"}` or, as a member of a
/// group, `Long CUENTA{this, "CUENTA"}`. All start blank.
template <FieldType Type, int Width, int Places = 0>
class TypedField : public Field {
 public:
  TypedField() : Field(Type, Width, Places, nullptr, {}) {}
  explicit TypedField(std::string_view name) : Field(Type, Width, Places, nullptr, name) {}
  TypedField(Group* owner, std::string_view label) : Field(Type, Width, Places, owner, label) {}

  using Field::operator=;
};

/// The size counts a terminator, so `CString<21>` holds 20 characters.
template <int Size>
using CString = TypedField<FieldType::CString, Size - 1>;
template <int Size>
using String = TypedField<FieldType::String, Size>;
using Byte = TypedField<FieldType::Byte, 3>;
using Short = TypedField<FieldType::Short, 5>;
using Long = TypedField<FieldType::Long, 10>;
using Real = TypedField<FieldType::Real, 15>;
template <int Digits, int Places = 0>
using Decimal = TypedField<FieldType::Decimal, Digits, Places>;
/// A day number (see Calendar.h).
using Date = TypedField<FieldType::Date, 10>;

}  // namespace qarn1
