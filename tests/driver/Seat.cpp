/*
 * Runs procedures on a thread of their own while the main thread works the widgets. start hands a
 * job to serve, which calls it and posts the outcome back; settle waits for the end or for a
 * window at rest, and rethrows a failure. Outcomes are written by posted calls on the main thread,
 * so the mutex guards just the job.
 */
#include "tests/driver/Seat.h"

#include <fmt/core.h>

#include <future>

#include "platform/qt/ListView.h"
#include "platform/qt/Posting.h"
#include "platform/window/Station.h"
#include "tests/driver/Reading.h"

namespace qarn1 {
namespace {

// Bounds the rounds of closing, so that a window that stays open cannot hold the destructor for
// ever.
constexpr int kMostWindows = 30;

}  // namespace

WindowDriver::Seat::Seat() {
  std::promise<std::shared_ptr<Station>> started;
  auto station = started.get_future();
  thread_ = std::jthread([this, started = std::move(started)](const std::stop_token& stop) mutable {
    // Asked on the new thread, because that thread's own station is wanted. The constructor blocks
    // on the future until it is there.
    started.set_value(Station::current().shared_from_this());
    serve(stop);
  });
  station_ = station.get();
}

WindowDriver::Seat::~Seat() {
  // One by one as far as that goes, because closeAll would also close the windows of another driver.
  for (int attempt = 0; attempt < kMostWindows && waitForRest() && running_; ++attempt) station()->top()->close();
  if (!running_) return;
  Station::closeAll();
  // Without an end, joining the thread would hang.
  if (!desktop_->waitUntil([this] { return !running_; })) qFatal("The procedure does not end.");
  Station::closeAll(false);
}

void WindowDriver::Seat::serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // A stop request ends this wait, and with no job waiting the loop ends too.
  while (arrived_.wait(lock, stop, [this] { return job_ != nullptr; })) {
    // job_ is emptied before the call, so the next wait does not run it again. The lock stays held
    // meanwhile; start takes it once running_ is false.
    std::exchange(job_, nullptr)();
    Station::current().idle();
    // The response is copied on this thread and stored together with the end of the run, so
    // neither is seen without the other.
    postTo(mainThread_, [this, response = GlobalResponse] {
      response_ = response;
      running_ = false;
    });
  }
}

std::function<void()> WindowDriver::Seat::guarded(std::function<void()> work) {
  return [this, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      // An exception must not leave the thread, so it travels to settle as a pointer.
      postTo(mainThread_, [this, failure = std::current_exception()] { failure_ = failure; });
    }
  };
}

void WindowDriver::Seat::start(std::function<void()> work) {
  settle();
  // A procedure is still resting at its window, so the work is sent to it as input instead of as a
  // new job.
  if (running_) {
    Input input;
    input.kind = Input::Kind::Call;
    input.call = guarded(std::move(work));
    station()->send(std::move(input));
    return;
  }
  // Set before the job is handed over, or a wait that follows would find the seat at rest.
  running_ = true;
  const std::lock_guard lock(mutex_);
  job_ = guarded(std::move(work));
  arrived_.notify_one();
}

bool WindowDriver::Seat::waitForRest() {
  return desktop_->waitUntil([this] { return !running_ || (station() && station()->isSettled()); });
}

void WindowDriver::Seat::settle() {
  if (!waitForRest()) throw DriverError("the procedure does not come to rest");
  // Emptied as it is thrown, so that one failure is reported once.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

WindowView* WindowDriver::Seat::window() const {
  return station() && !station()->windows().empty() ? station()->windows().back() : nullptr;
}

QWidget& WindowDriver::Seat::top() const {
  if (!station() || !station()->top()) throw DriverError("no window is open");
  return *station()->top();
}

std::pair<int, ControlView*> WindowDriver::Seat::find(std::string_view name) const {
  if (!window() || name.empty()) return {};
  const std::string wanted = upper(name);
  for (const auto& [id, view] : window()->views()) {
    if (nameOf(id, *view) == wanted) return {id, view};
  }
  return {};
}

DriverError WindowDriver::Seat::unknown(std::string_view name) const {
  const auto* box = question<MessageView>();
  return DriverError(fmt::format("{} has no control {}{}",
                                 window() ? window()->state().label : "no window is open that", name,
                                 box ? "; a message waits: " + box->text().toStdString() : ""));
}

QWidget& WindowDriver::Seat::usable(std::string_view name) const {
  // Questions are tested first, since they keep the user from every control behind them.
  if (const auto* box = question<MessageView>()) {
    throw DriverError(fmt::format("{} cannot be used while a message waits: {}", name, box->text().toStdString()));
  }
  if (question<QuestionView>()) throw DriverError(fmt::format("{} cannot be used while a question waits", name));
  ControlView* view = find(name).second;
  if (!view) throw unknown(name);
  if (!view->widget()->isVisible()) throw DriverError(fmt::format("{} is hidden", name));
  if (!view->widget()->isEnabled()) throw DriverError(fmt::format("{} is disabled", name));
  return *view->widget();
}

ListView& WindowDriver::Seat::usableList(std::string_view name) const {
  auto* list = dynamic_cast<ListView*>(&usable(name));
  if (!list) throw DriverError(fmt::format("{} is not a list", name));
  return *list;
}

}  // namespace qarn1
