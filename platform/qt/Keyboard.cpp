/*
 * Brings key events to one form and composes accents. `Keyboard::read` normalizes the event, drops
 * bare modifiers, and then either holds a dead key back in `deadKey_` or settles the one held
 * before. One event therefore gives no keystroke, one or two, in typing order. The held key lives
 * in the object, so keys typed in a row must go through the same `Keyboard` or a copy of it.
 */
#include "platform/qt/Keyboard.h"

#include <QKeySequence>
#include <algorithm>
#include <utility>

namespace qarn1 {
namespace {

struct Accent {
  int key;
  char16_t combining;
  char16_t alone;
};

// Null for other dead keys too, which are then passed on as ordinary keystrokes instead of being
// held.
const Accent* accentOf(int key) {
  static constexpr Accent kAccents[] = {{Qt::Key_Dead_Grave, 0x300, u'`'},      {Qt::Key_Dead_Acute, 0x301, u'\''},
                                        {Qt::Key_Dead_Circumflex, 0x302, u'^'}, {Qt::Key_Dead_Tilde, 0x303, u'~'},
                                        {Qt::Key_Dead_Diaeresis, 0x308, u'"'},  {Qt::Key_Dead_Cedilla, 0x327, u'¸'}};
  const Accent* found = std::ranges::find(kAccents, key, &Accent::key);
  return found == std::end(kAccents) ? nullptr : found;
}

bool isModifier(int key) {
  return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr || key == Qt::Key_Mode_switch ||
         key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

// Qt numbers a letter's key by its capital: "é" gets key 0xC9 and keeps "é" as its text.
Keystroke typing(QChar character) { return {character.toUpper().unicode(), Qt::NoModifier, character}; }

Keystroke normalized(const QKeyEvent& event) {
  // With the keypad flag left in, `types` and `is` would turn down a digit from the keypad.
  Keystroke stroke{event.key(), event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), event.text()};
  if (stroke.key == Qt::Key_Return) stroke.key = Qt::Key_Enter;
  if (stroke.key == Qt::Key_Backtab) {
    stroke.key = Qt::Key_Tab;
    stroke.modifiers |= Qt::ShiftModifier;
  }
  // This comes before `read` looks for accents, which would otherwise hold the key back as a dead
  // one.
  if (stroke.modifiers == Qt::ControlModifier && (stroke.key == Qt::Key_Dead_Acute || stroke.key == Qt::Key_acute)) {
    stroke.key = Qt::Key_Apostrophe;
  }
  // Some systems report AltGr as Ctrl with Alt.
  const Keystroke plain{stroke.key, Qt::NoModifier, stroke.text};
  // Ctrl+Alt with a printable text, such as "@", becomes plain typing; without such a text it
  // stays a shortcut.
  return stroke.modifiers.testFlags(Qt::ControlModifier | Qt::AltModifier) && plain.types() ? plain : stroke;
}

}  // namespace

std::string Keystroke::name() const {
  return QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString(QKeySequence::PortableText).toStdString();
}

bool Keystroke::types() const {
  // A character beyond 16 bits begins with a surrogate, which `isPrint` alone would refuse.
  return !text.isEmpty() && (text.front().isPrint() || text.front().isSurrogate()) && !(modifiers & ~Qt::ShiftModifier);
}

bool Keystroke::isCommand() const {
  if (key == Qt::Key_Tab || key == Qt::Key_Enter || key == Qt::Key_Escape) return true;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return true;
  if (modifiers & Qt::AltModifier) return key < Qt::Key_Escape;  // the characters come before the special keys
  return (modifiers & Qt::ControlModifier) &&
         (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Apostrophe);
}

std::vector<Keystroke> Keyboard::read(const QKeyEvent& event) {
  const Keystroke stroke = normalized(event);
  const bool unknown = stroke.key == 0 || stroke.key == Qt::Key_unknown;
  if (isModifier(stroke.key) || (unknown && stroke.text.isEmpty())) return {};

  // Taken out at once, the accent is used no more than once. Modifiers have returned by now, so
  // pressing Shift for a capital leaves it waiting.
  const Accent* pending = accentOf(std::exchange(deadKey_, 0));
  if (accentOf(stroke.key)) {
    // The same dead key twice gives its character once and holds nothing; a different one gives
    // the first's character and waits in its turn.
    if (!pending || pending->key != stroke.key) deadKey_ = stroke.key;
    if (pending) return {typing(pending->alone)};
    return {};
  }
  if (!pending || !stroke.types()) return {stroke};
  if (stroke.key == Qt::Key_Space) return {typing(pending->alone)};

  // The combining mark must follow its letter. "e" with 0x301 becomes the single "é", but "x" has
  // no such form and stays two long, so the accent and the "x" go out separately.
  const QString joined = (stroke.text + QChar(pending->combining)).normalized(QString::NormalizationForm_C);
  if (joined.size() == 1) return {typing(joined.front())};
  return {typing(pending->alone), stroke};
}

}  // namespace qarn1
