#include "qarn1/frame/SqlReport.h"

#include "platform/window/Message.h"

namespace qarn1 {

void stopWithSqlError(const TableError& error) {
  // A refusal that is ours, such as a row changed meanwhile, has no message from the driver.
  STOP(std::to_string(error.code) + " " + (error.driverMessage.empty() ? error.text : error.driverMessage));
}

}  // namespace qarn1
