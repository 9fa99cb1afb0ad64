#pragma once

#include <QKeyEvent>
#include <QString>
#include <string>
#include <vector>

namespace qarn1 {

/// A key press that can be kept for later.
struct Keystroke {
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  QString text;

  /// In the portable spelling that procedures know.
  std::string name() const;
  /// It types `text`, perhaps with AltGr.
  bool types() const;
  /// It means the same to the window wherever the focus is, so no editor keeps it.
  bool isCommand() const;
  bool is(int plainKey) const { return key == plainKey && modifiers == Qt::NoModifier; }
  QKeyEvent event() const { return {QEvent::KeyPress, key, modifiers, text}; }
};

/// Turns key events into keystrokes, joining each dead key to the letter after it.
///
/// Qt does that only while an editor has the focus, which is too late for keys that are typed ahead; and there it
/// swallows Ctrl with the acute accent, the history key.
class Keyboard {
 public:
  std::vector<Keystroke> read(const QKeyEvent& event);
  /// A dead key waits for the key after it.
  bool holdsDeadKey() const { return deadKey_ != 0; }

 private:
  int deadKey_ = 0;
};

}  // namespace qarn1
