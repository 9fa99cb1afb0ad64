/*
 * Passes the value's text through sqlLiteral for use in statements.
 */
#include "suite/business/FNSQLFMT.h"

#include "platform/database/Database.h"

namespace qarn1 {

std::string FNSQLFMT(const Value& value) { return sqlLiteral(value.text()); }

}  // namespace qarn1
