#pragma once

#include "platform/classes/ErrorClass.h"

namespace qarn1 {

/// The stop message of a batch whose statement failed: the error code, a blank and the driver's message.
/// Take a copy of the error before ending the transaction, and show it afterwards.
void stopWithSqlError(const TableError& error = lastError());

}  // namespace qarn1
