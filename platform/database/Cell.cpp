/*
 * Turns a cell read from the database into what its field holds, with NULL as blank or zero.
 */
#include "platform/database/Cell.h"

#include "platform/values/Calendar.h"

namespace qarn1 {

Value Cell::valueFor(const Field& field) const {
  if (kind == Kind::Null) return field.isText() ? Value() : Value(0);
  if (kind == Kind::Text && field.type() == FieldType::Date) return fromIsoDate(text);
  return value();
}

}  // namespace qarn1
