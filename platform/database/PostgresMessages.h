#pragma once

#include <string_view>

#include "platform/database/DatabaseError.h"

namespace qarn1 {

/// A connection that could not be made or was lost, told from the client library's words: in Spanish where their
/// meaning is known, with what they name (server, port, user, file); else with those words on one line below.
DatabaseError connectionFailure(std::string_view words);

/// An address that the client library cannot read. It may hold a password, so only what surely is none is repeated.
DatabaseError badAddress(std::string_view address);

}  // namespace qarn1
