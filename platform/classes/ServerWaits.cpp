#include "platform/database/Database.h"
#include "platform/window/Station.h"

namespace qarn1 {
namespace {

/// A window whose thread has waited long for the server tells so, and lets the user give the wait up.
[[maybe_unused]] const bool windowsTellServerWaits = [] {
  tellServerWaits({
      .begun =
          [](std::function<void()> giveUp) {
            if (Station* station = Station::existing()) station->beginLongWait(std::move(giveUp));
          },
      .ended =
          [] {
            if (Station* station = Station::existing()) station->endLongWait();
          },
  });
  return true;
}();

}  // namespace
}  // namespace qarn1
