#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/database/Sql.h"

namespace qarn1 {

/// What a name in a filter stands for: a column, or without one the field's present value.
struct FilterName {
  const Field* field;
  std::optional<std::string> column;
};

/// Turns a filter into an SQL condition whose values are all parameters. Throws DatabaseError.
///
/// A filter compares values with =, <>, <, <=, > and >=, and joins conditions with AND, OR, NOT and parentheses.
/// A value is a field ("ART:CLASE"), a number, a text in single quotes (a quote inside it is doubled), UPPER(value),
/// CLIP(value), or INSTRING(sought, text, 1, 1): where the first stands in the second, 0 when nowhere. A value alone
/// is a condition that holds unless it is blank. Dates compare with day numbers. Words and names take any case.
Sql translateFilter(std::string_view filter, const std::function<std::optional<FilterName>(std::string_view)>& resolve);

}  // namespace qarn1
