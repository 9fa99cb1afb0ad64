#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/Request.h"
#include "platform/values/Value.h"
#include "platform/window/Scene.h"

namespace qarn1 {

using Texts = std::vector<std::string>;
using TextRows = std::vector<Texts>;

/// What was asked of the driver cannot be done, such as pressing a button that is unknown, hidden or disabled.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A control as its widget shows it.
struct ShownControl {
  std::string name;  // in capitals
  ControlKind kind = ControlKind::Stack;
  /// A caption with its '&', a value, an image's file, a page's texts, or what a drop list, option or sheet has chosen.
  std::string text;
  bool visible = false;  // false on a tab that is not current
  bool enabled = false;
  bool readOnly = false;
  bool checked = false;
  Texts choices;  // of a drop list, option or sheet
  int index = 0;  // from 1: the chosen one of them, or the highlighted row; 0 for none

  // A list. Its rows are the page of a table, or all that are not folded away.
  Texts headings;
  /// Of each column: "left" or "right" for its cells, a slash, and the same for its heading.
  Texts alignments;
  TextRows rows;
  std::vector<bool> marks;
  std::vector<int> levels;  // from 1
  std::vector<RowColours> colours;

  /// The texts that it shows cut at its present size: its own, a heading's, or a cell's.
  Texts cut;
  /// Of a list: the first cell of each row that its visible height does not show whole, without scrolling.
  Texts unseen;
};

struct ShownMessage {
  std::string text;
  std::string caption;
  std::vector<Answer> buttons;
};

/// A user at the screen, with one procedure thread. It works the real widgets with key and mouse events, on Qt's
/// offscreen platform, and reads everything from them. Two drivers are two users at once.
///
/// Use it from the main thread. Every action returns once the procedure thread rests again, or throws DriverError.
/// Rows, columns and choices count from 1. Record buffers belong to the procedure thread: reach them with `set`,
/// `get` and `run`.
class WindowDriver {
 public:
  WindowDriver();
  /// Closes what is left open, as cancelled.
  ~WindowDriver();

  // Procedures.
  /// Calls an exported procedure. No window may be open.
  WindowDriver& open(std::string_view label, Request request = Request::None);
  WindowDriver& openReport(const std::string& item, int simulation, int detail, double factor);
  /// Runs `work` on the procedure thread, also while a window waits. It may open windows of its own.
  WindowDriver& run(std::function<void()> work);
  /// As `run`, without waiting; `settle` does that.
  WindowDriver& start(std::function<void()> work);
  WindowDriver& settle();
  /// A field or global by its name ("ART:ARTICULO", "GlobalRequest"). A date may be given as "2025-03-07".
  WindowDriver& set(std::string_view field, const Value& value);
  std::string get(std::string_view field);

  // The keyboard.
  /// Clicks into an entry or text box, replaces its text and presses Tab.
  WindowDriver& type(std::string_view name, std::string_view text);
  /// Clicks into an entry or text box.
  WindowDriver& focusOn(std::string_view name);
  /// Clicks into an entry or text box, puts the text on the clipboard, and pastes it over all that is there with
  /// Ctrl+A, Ctrl+V and Tab.
  WindowDriver& paste(std::string_view name, std::string_view text);
  /// In Qt's portable spelling: "End", "PgDown", "Alt+I", "Ctrl+'".
  WindowDriver& key(std::string_view name);
  /// Types plain text, with no pause between the keys. '\t' is Tab and '\n' Enter.
  WindowDriver& keys(std::string_view text);
  /// As `keys`, `key` and `press`, without waiting for the thread to rest; `settle` does that.
  WindowDriver& keysAhead(std::string_view text);
  WindowDriver& keyAhead(std::string_view name);
  /// Holds a key down for that long, as X repeats it, whatever the windows do meanwhile; then waits.
  WindowDriver& hold(std::string_view name, std::chrono::milliseconds time);
  /// Lets that much time go by, as between two keys, without waiting for the thread.
  WindowDriver& pause(std::chrono::milliseconds time);
  WindowDriver& pressAhead(std::string_view name);
  /// Answers whether the condition came true before the driver's patience ran out.
  bool waitUntil(const std::function<bool()>& condition);

  // The mouse.
  /// Clicks a button, check box or radio.
  WindowDriver& press(std::string_view name);
  /// Picks an entry of a drop list, a radio of an option, a tab of a sheet or a row of a list.
  WindowDriver& choose(std::string_view name, int index);
  WindowDriver& doubleClick(std::string_view list, int row);
  /// Row 0 is the list's last line, for one that is empty.
  WindowDriver& rightClick(std::string_view list, int row);
  /// Clicks the box that opens or closes a row of a tree.
  WindowDriver& fold(std::string_view tree, int row);
  /// Turns the wheel over a list; positive is downwards.
  WindowDriver& wheel(std::string_view list, int notches);
  /// Drags the thumb of a table's list, from 0 (the top) to 1.
  WindowDriver& dragThumb(std::string_view list, double position);
  WindowDriver& resize(int width, int height);
  /// Moves the top window, as its title bar would.
  WindowDriver& move(int x, int y);
  /// Clicks the close box of the top window or message.
  WindowDriver& close();
  /// Closes every window of every driver at once, as the host does when it ends, and waits until the procedure has
  /// returned.
  WindowDriver& closeEverything();

  // Questions.
  WindowDriver& answer(Answer choice = Answer::Ok);
  /// Picks an entry of the pop-up menu by its text, with or without '&'.
  WindowDriver& chooseMenuItem(std::string_view text);
  /// Names a file to the file chooser; an empty path cancels it.
  WindowDriver& chooseFile(std::string_view path);
  /// The text of the message box that waits; empty when none does.
  std::string message() const;
  std::optional<ShownMessage> messageBox() const;
  /// The entries of the pop-up menu, without '&'; empty when none is open.
  Texts menuItems() const;
  /// Where the pop-up menu stands on the screen, and its highlighted entry (from 1; 0 for none).
  Placement menuPlacement() const;
  int menuHighlight() const;
  bool isChoosingFile() const;

  // The top window.
  /// The labels of the open windows, outermost first.
  Texts windows() const;
  /// These five are empty when no window is open.
  std::string top() const;
  std::string title() const;
  std::string status() const;
  /// The focused control's message, or why its text was refused.
  std::string notice() const;
  /// How often the program has beeped since it started.
  long beeps() const;
  /// In capitals.
  std::string focus() const;
  /// A form of any driver holds changes that closing it would lose.
  bool holdsChanges() const;
  /// GlobalResponse, once the procedure has returned.
  std::optional<Response> response() const;
  Placement placement() const;
  /// Saves a picture of the top window, or of the question above it.
  WindowDriver& shot(const std::string& path);
  /// The same picture, as the bytes of a PNG file: two pictures are alike when their bytes are.
  std::string picture() const;
  /// The picture of one control of the top window, likewise.
  std::string picture(std::string_view control) const;

  // Its controls.
  std::vector<ShownControl> controls() const;
  ShownControl control(std::string_view name) const;
  bool has(std::string_view name) const;
  std::string text(std::string_view name) const { return control(name).text; }
  bool isVisible(std::string_view name) const { return control(name).visible; }
  bool isEnabled(std::string_view name) const { return control(name).enabled; }
  bool isReadOnly(std::string_view name) const { return control(name).readOnly; }
  bool isChecked(std::string_view name) const { return control(name).checked; }
  int index(std::string_view name) const { return control(name).index; }
  TextRows rows(std::string_view list) const { return control(list).rows; }
  Texts column(std::string_view list, int number) const;
  /// The highlighted row; 0 when the list is empty.
  int row(std::string_view list) const { return control(list).index; }
  /// The cells of the highlighted row.
  Texts highlighted(std::string_view list) const;

  // The desktop.
  std::string clipboard() const;
  /// The files that were handed to the desktop to be opened. No program is really started.
  Texts openedDocuments() const;

 private:
  class Seat;
  std::unique_ptr<Seat> seat_;
};

}  // namespace qarn1
