#pragma once

#include <QObject>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/qt/StationView.h"
#include "tests/driver/Desktop.h"
#include "tests/driver/WindowDriver.h"

namespace qarn1 {

class ListView;

/// A driver's procedure thread, and the way to its widgets. Whatever cannot be found or used is a DriverError.
class WindowDriver::Seat {
 public:
  Seat();
  ~Seat();

  void start(std::function<void()> work);
  /// Also throws what the work threw.
  void settle();
  bool isRunning() const { return running_; }
  Response response() const { return response_; }
  Desktop& desktop() const { return *desktop_; }

  /// These are null when there is none.
  StationView* station() const { return desktop_->screen().viewOf(*station_); }
  WindowView* window() const;
  template <class View>
  View* question() const {
    return station() ? dynamic_cast<View*>(station()->question()) : nullptr;
  }

  /// The question, or else the top window.
  QWidget& top() const;
  /// The id and view of a control of the top window; a null view when it has no such control.
  std::pair<int, ControlView*> find(std::string_view name) const;
  DriverError unknown(std::string_view name) const;
  /// The widget of a control that the user could work now.
  QWidget& usable(std::string_view name) const;
  ListView& usableList(std::string_view name) const;

 private:
  std::function<void()> guarded(std::function<void()> work);
  bool waitForRest();
  void serve(const std::stop_token& stop);

  std::shared_ptr<Desktop> desktop_ = Desktop::shared();
  QObject mainThread_;
  std::shared_ptr<Station> station_;
  bool running_ = false;
  Response response_ = Response::None;
  std::exception_ptr failure_;

  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::function<void()> job_;
  std::jthread thread_;  // last, so that it ends before what it uses
};

}  // namespace qarn1
