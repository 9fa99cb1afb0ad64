#include "host/Launcher.h"

#include <future>

#include "host/Workplace.h"
#include "platform/classes/ErrorClass.h"
#include "platform/database/DatabaseError.h"
#include "platform/qt/Posting.h"
#include "platform/qt/QtScreen.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Security.h"

namespace qarn1::host {
namespace {

/// A procedure that the user may not run returns without a word, just as one that was cancelled.
bool isRefused(const MenuChoice& choice) {
  try {
    return !choice.label.empty() && !O_VERIFI(KPW.USUARIO.text(), KPW.APLICACION.text(), "Qarn1:" + choice.label);
  } catch (const DatabaseError&) {
    return false;  // the windows tell of the failure
  }
}

}  // namespace

Launcher::Outcome Launcher::start(const MenuChoice& choice) {
  if (quitting_) return Outcome::Quitting;
  if (choosingWarehouse_) return Outcome::ChoosingWarehouse;

  // While there is no warehouse, no window that shows one can be open.
  const bool hasWarehouse = !GLO.BODEGA.isBlank();
  if (choice.warehouse == Warehouse::Chosen) {
    if (hasWarehouse && !isIdle()) return Outcome::OtherWindowsOpen;
    chooseWarehouse({});
  } else if (choice.warehouse == Warehouse::Needed && !hasWarehouse) {
    chooseWarehouse([this, choice] { start(choice); });
  } else {
    run(choice);
  }
  return Outcome::Started;
}

void Launcher::closeAll(const QtScreen& screen) {
  quitting_ = true;
  screen.closeAll();
}

void Launcher::chooseWarehouse(std::function<void()> afterwards) {
  choosingWarehouse_ = true;
  run(warehouseChoice(), [this, afterwards = std::move(afterwards)] {
    choosingWarehouse_ = false;
    if (afterwards && !GLO.BODEGA.isBlank()) afterwards();
  });
}

void Launcher::run(const MenuChoice& choice, std::function<void()> afterwards) {
  std::promise<std::weak_ptr<Station>> started;
  std::future<std::weak_ptr<Station>> station = started.get_future();
  const auto thread = threads_.emplace(threads_.end());
  *thread =
      std::jthread([this, thread, choice, afterwards = std::move(afterwards), started = std::move(started)]() mutable {
        started.set_value(Station::current().weak_from_this());
        bool refused = false;
        try {
          choice.run();
          refused = isRefused(choice);
        } catch (...) {  // what a window did not catch ends only this choice's thread
          tellFailure(unforeseenFailure(std::current_exception()));
        }
        const auto finish = [this, thread, afterwards, choice, refused, warehouse = describeWarehouse()] {
          threads_.erase(thread);
          if (refused && onRefused) onRefused(choice);
          if (afterwards) afterwards();
          if (onFinished) onFinished(warehouse);
        };
        postTo(*this, finish);
      });
  if (onStarted) onStarted(station.get());
}

}  // namespace qarn1::host
