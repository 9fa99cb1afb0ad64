#pragma once

#include <string>

#include "platform/values/Value.h"

namespace qarn1 {

/// The value's text, without trailing blanks, as a complete literal for SQL or for a view's filter.
std::string FNSQLFMT(const Value& value);

}  // namespace qarn1
