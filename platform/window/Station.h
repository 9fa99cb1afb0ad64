#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/window/Scene.h"

namespace qarn1 {

/// One thread's place on the screen: the pile of windows that it shows, and the inputs sent to it.
class Station : public std::enable_shared_from_this<Station> {
 public:
  /// The calling thread's. It goes idle by itself when the thread ends.
  static Station& current();
  /// The calling thread's, if it has one yet.
  static Station* existing();

  // From any thread.
  void send(Input input);
  /// The thread is at rest when its last scene is waiting, and has taken this many.
  long inputsSent() const { return inputsSent_; }
  /// Makes every window of every thread close as cancelled as soon as it waits for the user, now and from now on,
  /// until it is called with false. A running batch goes on to its end, but gives up a long wait.
  static void closeAll(bool closing = true);
  /// Gives up the long wait that is under way, if any.
  void giveUp();
  /// Where the user has put a window, for it to keep should it close without another input that tells it.
  void place(int windowId, Placement placement);

  // From its own thread.
  /// Shows a new top window, or the new state of one that is there.
  void update(std::shared_ptr<const WindowState> window);
  void remove(int windowId);
  /// Publishes the scene while the thread goes on working.
  void publish();
  /// From now on, and until it is called with false, the keys typed to the windows are dropped.
  void dropTyping(bool dropping);
  /// Publishes the scene and waits for the next input to that window.
  Input wait(int windowId);
  /// The next input to that window, without waiting. The screen goes on sending them until the thread next waits,
  /// or a window closes.
  std::optional<Input> poll(int windowId);
  /// Answers nothing when the question was swept away by `closeAll`, or there is no screen.
  std::optional<Input> ask(Question question);
  /// Tells the screen that the procedure has returned.
  void idle();
  /// The thread waits for something that has gone on: the top window tells so, and Esc, its cancel button or its
  /// close box call `giveUp`, from the screen's thread, until the wait ends.
  void beginLongWait(std::function<void()> giveUp);
  void endLongWait();

  static int newId();

 private:
  std::optional<Input> next(int target);
  std::optional<Input> take(int target);
  void show(bool waiting);

  Scene scene_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<Input> inputs_;
  std::atomic<long> inputsSent_ = 0;
  std::deque<Input> postponed_;      // new page sizes of the windows beneath the top one
  std::map<int, Placement> placed_;  // guarded by mutex_

  std::mutex giveUpMutex_;
  std::function<void()> giveUp_;
};

}  // namespace qarn1
