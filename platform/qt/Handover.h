#pragma once

#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/qt/Keyboard.h"

namespace qarn1 {

/// Shows and hides one window so that no key falls between windows.
///
/// An X window manager moves the keyboard some time after it is asked to, and keys are lost while the keyboard is on
/// a window that has vanished. So a window that has closed stays until the keyboard has come to it, if it was on its
/// way, and has gone on to another. That usually takes a few milliseconds.
class Handover : public QObject {
 public:
  static void show(QWidget& window);
  /// Raises the window and asks for the keyboard, unless the keyboard is there or on its way to some window.
  static void activate(QWidget& window);
  /// Hides the window as soon as that is safe, and later deletes it.
  static void retire(QWidget& window);
  /// Deletes the retired windows now, for when no event loop is left to do it.
  static void deleteRetired();
  /// Gives the keyboard to `heir` and then the keys, one at a time, each to whatever has the keyboard in the program
  /// by then: a menu that an earlier one opened, or the window that it opened. For keys that were typed for the window
  /// that the user comes back to, while the last of another's windows was closing. The keys that come after them are
  /// read on with `keyboard`, which read these, so that a dead key that it holds joins the letter typed after it.
  static void handOn(std::vector<Keystroke> keys, QWidget& heir, const Keyboard& keyboard = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit Handover(QWidget& window);
  static Handover* of(const QWidget& window);
  static bool isAnyAwaitingKeyboard();

  bool awaitsKeyboard() const { return !keyboardDue_.hasExpired(); }
  QWidget* heir() const;
  void nudge();
  void withdraw();

  QWidget& window_;
  QDeadlineTimer keyboardDue_;  // expired unless the keyboard is on its way
  QDeadlineTimer leaveBy_;
  QTimer nudging_;
  QTimer withdrawal_;
  bool wasExposed_ = false;
  bool retired_ = false;
};

}  // namespace qarn1
