#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/Keyboard.h"
#include "platform/qt/Questions.h"
#include "platform/qt/WindowView.h"

namespace qarn1 {

class Station;

/// The windows of one procedure thread, and the keys that wait for it.
///
/// Only the top window takes input, but none is modal in Qt's sense: Qt drops the keys that reach a blocked window,
/// and the window manager moves the keyboard to a new window some time after it has opened. So a key goes to the top,
/// whichever of the windows it reaches.
class StationView : public QObject {
 public:
  explicit StationView(std::shared_ptr<Station> station);
  ~StationView() override;

  void apply(const Scene& scene);
  /// Sends an input to the top window.
  void send(Input input);

  bool isEmpty() const { return windows_.empty() && !question_; }
  /// One of its windows is a form that holds changes.
  bool holdsChanges() const;
  /// Tells the thread where each of its windows is, for them to keep when every window is closed at once.
  void tellPlacements() const;
  /// The thread waits, and has dealt with every input and every key.
  bool isSettled() const {
    return isAtRest() && held_.empty() && !hasKeysForTheWindow() && !resumption_.isActive() && !unheard_.isActive() &&
           !afterBulkRun_.isActive();
  }
  const std::vector<WindowView*>& windows() const { return windows_; }
  QuestionView* question() const { return question_; }
  /// The question, or else the last window; null when there is neither.
  QWidget* top() const;
  /// Whether the window is one that this station shows, or has shown.
  bool owns(const QWidget* window) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool takesInput() const { return polling_ || isAtRest(); }
  /// Whether the keys typed during a long wait are still to go to the window.
  bool hasKeysForTheWindow() const {
    return !typedInWait_.empty() && !waitingLong_ && !(question_ && questionTellsFailure_);
  }
  bool isAtRest() const;
  bool takeKey(QWidget& window, const QKeyEvent& event);
  bool refusesMouse(QWidget& widget, const QEvent& event);
  void takeClose(const QWidget& window);
  bool isCancelButton(const QWidget& widget) const;
  void resume();
  void deliver(const Keystroke& key);
  void dropTypedAhead();
  bool isUnheard(const QKeyEvent& event);
  bool isRepeat(const QKeyEvent& event) const;
  bool dropsForBulkRun() const;
  void dropForBulkRun();

  void openWindow(std::shared_ptr<const WindowState> state);
  void openQuestion(const Question& question);
  void present(QWidget& window);
  void raiseTop() const;

  std::shared_ptr<Station> station_;
  std::vector<WindowView*> windows_;
  QuestionView* question_ = nullptr;
  std::vector<QPointer<QWidget>> owned_;  // closed ones too, for as long as keys may be on their way to them
  bool polling_ = false;
  bool waiting_ = false;
  bool waitingLong_ = false;
  bool dropsTyping_ = false;
  long inputsTaken_ = 0;

  Keyboard keyboard_;
  std::deque<Keystroke> held_;
  /// Typed during a long wait, for the window: a message that tells how the wait failed does not take them.
  std::deque<Keystroke> typedInWait_;
  bool questionTellsFailure_ = false;
  QTimer resumption_;
  /// Runs from a refusal, or a message that only tells, for as long as the clerk takes to notice it: the keys that
  /// come meanwhile were typed without knowing of it.
  QTimer unheard_;
  /// The same on the clock of the key events, the display's, which counts milliseconds and wraps around: a key typed
  /// before it went unheard, however late a busy machine reads it.
  std::optional<quint32> unheardUntil_;
  QElapsedTimer clock_;
  /// The least that the keys have taken to come, as `clock_` less the display's clock: the difference between them.
  std::optional<quint32> lag_;
  /// Runs from each key dropped during a bulk run, or at the message that ends it: a key held down, or typing that
  /// goes on without a look at the screen, is dropped until the keyboard rests, so that it neither closes that message
  /// unread nor reaches the window behind it.
  QTimer afterBulkRun_;
  /// The key that started a bulk run, or was dropped during it: while it is held down, its repeats are dropped too,
  /// after the run, however long X waits before it repeats a key.
  int heldThroughBulkRun_ = 0;
  int lastDelivered_ = 0;
  /// The last key to come up, and when, on the display's clock: X repeats a held key as its coming up and going down
  /// again at the same moment, which Qt marks as a repeat only when both have reached it together.
  std::optional<std::pair<quint32, quint64>> lastReleased_;
  bool delivering_ = false;
  std::optional<QPoint> rightClick_;  // where the menu that the thread may offer belongs
  /// The window outside every station that had the keyboard when the first of these windows opened: the keys that
  /// are still held when the last one closes were typed for it.
  QPointer<QWidget> cameFrom_;
};

}  // namespace qarn1
