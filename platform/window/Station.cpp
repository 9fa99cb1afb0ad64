/*
 * Connects a procedure's thread with the screen: copies of its whole scene go out, and inputs come
 * back through a queue that other threads fill. The scene and the postponed inputs belong to the
 * owning thread and have no lock; mutex_ guards the queue and the placements, and giveUpMutex_ the
 * callback. Both wait and ask go through next, which publishes, sleeps and has take sort one
 * input, while poll calls take without sleeping. Since update and remove alter only the scene, the
 * screen learns of them at the next publish or wait.
 */
#include "platform/window/Station.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <utility>

#include "platform/window/Screen.h"

namespace qarn1 {
namespace {

std::atomic<bool> everythingCloses = false;

/// The stations of the threads that are alive.
struct Registry {
  std::mutex mutex;
  std::set<Station*> stations;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

thread_local Station* ownStation = nullptr;

// Ties a station to the life of its thread. The registry holds bare pointers, so the destructor
// takes the station out before letting go of its shared ownership.
class ThreadStation {
 public:
  ThreadStation() {
    ownStation = station_.get();
    const std::lock_guard lock(registry().mutex);
    registry().stations.insert(station_.get());
  }

  ~ThreadStation() {
    station_->idle();
    ownStation = nullptr;
    const std::lock_guard lock(registry().mutex);
    registry().stations.erase(station_.get());
  }

  Station& get() { return *station_; }

 private:
  std::shared_ptr<Station> station_ = std::make_shared<Station>();
};

}  // namespace

Station& Station::current() {
  thread_local ThreadStation station;
  return station.get();
}

Station* Station::existing() { return ownStation; }

int Station::newId() {
  static std::atomic<int> last = 0;
  return ++last;
}

void Station::send(Input input) {
  const std::lock_guard lock(mutex_);
  inputs_.push_back(std::move(input));
  ++inputsSent_;
  arrived_.notify_one();
}

void Station::closeAll(bool closing) {
  everythingCloses = closing;
  const std::lock_guard lock(registry().mutex);
  for (Station* station : registry().stations) {
    if (closing) station->giveUp();
    // With the mutex taken, the thread is either still short of its check of everythingCloses or
    // already asleep; without it, the notice could fall between the two and be lost.
    const std::lock_guard waiting(station->mutex_);
    station->arrived_.notify_one();
  }
}

void Station::giveUp() {
  // Held while the callback runs, so that none is still running once endLongWait returns. The
  // callback must not begin or end a long wait itself, which would lock this mutex twice.
  const std::lock_guard lock(giveUpMutex_);
  if (giveUp_) giveUp_();
}

void Station::beginLongWait(std::function<void()> giveUp) {
  {
    const std::lock_guard lock(giveUpMutex_);
    giveUp_ = std::move(giveUp);
  }
  scene_.longWait = "Esperando al servidor… Pulse Esc para dejar de esperar.";
  publish();
}

void Station::endLongWait() {
  {
    const std::lock_guard lock(giveUpMutex_);
    giveUp_ = nullptr;
  }
  scene_.longWait.clear();
  publish();
}

void Station::place(int windowId, Placement placement) {
  const std::lock_guard lock(mutex_);
  placed_[windowId] = placement;
}

void Station::update(std::shared_ptr<const WindowState> window) {
  const auto shown = std::ranges::find(scene_.windows, window->id, &WindowState::id);
  if (shown == scene_.windows.end()) {
    scene_.windows.push_back(std::move(window));
  } else {
    *shown = std::move(window);
  }
}

void Station::remove(int windowId) {
  scene_.polling = false;
  std::erase_if(scene_.windows, [&](const auto& window) { return window->id == windowId; });
  std::erase_if(postponed_, [&](const Input& input) { return input.target == windowId; });
  const std::lock_guard lock(mutex_);
  placed_.erase(windowId);
}

void Station::publish() { show(false); }

void Station::dropTyping(bool dropping) {
  scene_.dropsTyping = dropping;
  publish();
}
void Station::idle() { show(true); }

void Station::show(bool waiting) {
  scene_.waiting = waiting;
  if (waiting) scene_.polling = false;
  if (Screen* shownOn = screen()) shownOn->show(shared_from_this(), scene_);
}

Input Station::wait(int windowId) {
  const auto postponed = std::ranges::find(postponed_, windowId, &Input::target);
  if (postponed != postponed_.end()) {
    Input input = std::move(*postponed);
    postponed_.erase(postponed);
    return input;
  }
  if (auto input = next(windowId)) return std::move(*input);
  Input close;
  close.kind = Input::Kind::Close;
  close.target = windowId;
  const std::lock_guard lock(mutex_);
  if (const auto placed = placed_.find(windowId); placed != placed_.end()) close.placement = placed->second;
  return close;
}

std::optional<Input> Station::ask(Question question) {
  const int id = question.id = newId();
  scene_.question = std::move(question);
  std::optional<Input> answer;
  // A Call also comes back from next, already run, so the question stays up until an Answer or
  // nothing arrives.
  do {
    answer = next(id);
  } while (answer && answer->kind != Input::Kind::Answer);
  scene_.question.reset();
  publish();
  return answer;
}

std::optional<Input> Station::poll(int windowId) {
  // Only the first poll of a batch publishes; waiting or removing a window clears the flag, and
  // the poll after that publishes again.
  if (!std::exchange(scene_.polling, true)) publish();
  return take(windowId);
}

std::optional<Input> Station::next(int target) {
  while (screen() && !everythingCloses) {
    show(true);
    {
      std::unique_lock lock(mutex_);
      arrived_.wait(lock, [this] { return !inputs_.empty() || everythingCloses; });
    }
    if (auto input = take(target)) return input;
  }
  return std::nullopt;
}

/// Takes the first input that has arrived, if any, and answers it unless it is for another target.
std::optional<Input> Station::take(int target) {
  std::unique_lock lock(mutex_);
  if (inputs_.empty()) return std::nullopt;
  Input input = std::move(inputs_.front());
  inputs_.pop_front();
  // Released before `call` runs, so that it may send to this station without a deadlock.
  lock.unlock();

  // Dropped inputs count too: of three sent with one dropped, inputsTaken still reaches 3, and the
  // screen can tell that the thread is at rest.
  ++scene_.inputsTaken;
  if (input.kind == Input::Kind::Call) input.call();
  if (input.kind == Input::Kind::Call || input.target == target) return input;
  if (input.kind == Input::Kind::PageSize) {
    input.edit.reset();
    postponed_.push_back(std::move(input));
  }
  return std::nullopt;
}

}  // namespace qarn1
