#include "host/Launcher.h"

#include <future>

#include "host/Workplace.h"
#include "platform/window/Message.h"
#include "suite/dictionary/Globals.h"

namespace qarn1::host {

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
    run(choice.run);
  }
  return Outcome::Started;
}

void Launcher::closeAll() {
  quitting_ = true;
  Station::closeAll();
}

void Launcher::chooseWarehouse(std::function<void()> afterwards) {
  choosingWarehouse_ = true;
  run(warehouseChoice().run, [this, afterwards = std::move(afterwards)] {
    choosingWarehouse_ = false;
    if (afterwards && !GLO.BODEGA.isBlank()) afterwards();
  });
}

void Launcher::run(std::function<void()> work, std::function<void()> afterwards) {
  std::promise<std::weak_ptr<Station>> started;
  std::future<std::weak_ptr<Station>> station = started.get_future();
  const auto thread = threads_.emplace(threads_.end());
  *thread = std::jthread([this, thread, work = std::move(work), afterwards = std::move(afterwards),
                          started = std::move(started)]() mutable {
    started.set_value(Station::current().weak_from_this());
    try {
      work();
    } catch (const std::exception& error) {
      STOP(error.what());
    }
    const auto finish = [this, thread, afterwards, warehouse = describeWarehouse()] {
      threads_.erase(thread);
      if (afterwards) afterwards();
      if (onFinished) onFinished(warehouse);
    };
    QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
  });
  if (onStarted) onStarted(station.get());
}

}  // namespace qarn1::host
