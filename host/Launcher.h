#pragma once

#include <QObject>
#include <functional>
#include <list>
#include <memory>
#include <thread>

#include "host/Menu.h"
#include "platform/window/Station.h"

namespace qarn1 {
class QtScreen;
}

namespace qarn1::host {

/// Runs each menu choice on a thread of its own, and sees to it that the warehouse never changes under an open
/// window. It lives on the main thread, and so do its listeners.
class Launcher : public QObject {
 public:
  enum class Outcome { Started, OtherWindowsOpen, ChoosingWarehouse, Quitting };

  /// A choice that needs a warehouse asks for one first, when there is none.
  Outcome start(const MenuChoice& choice);
  /// Closes every window as cancelled, where each is now. A running batch goes on to its end.
  void closeAll(const QtScreen& screen);
  bool isIdle() const { return threads_.empty(); }
  bool isQuitting() const { return quitting_; }

  /// A thread has started, and will show its windows on that station.
  std::function<void(std::weak_ptr<Station>)> onStarted;
  /// A choice opened nothing, because the user has no right to it.
  std::function<void(const MenuChoice&)> onRefused;
  /// A choice has ended; it is told how the current warehouse is now described.
  std::function<void(const std::string& warehouse)> onFinished;

 private:
  void run(const MenuChoice& choice, std::function<void()> afterwards = {});
  void chooseWarehouse(std::function<void()> afterwards);

  std::list<std::jthread> threads_;
  bool choosingWarehouse_ = false;
  bool quitting_ = false;
};

}  // namespace qarn1::host
