#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/Control.h"
#include "platform/window/Message.h"
#include "platform/window/Page.h"

// What passes between a procedure's thread and the screen: scenes one way, inputs the other. All of it is plain data.
// The thread decides everything that matters (focus, tab order, Alt keys, what is accepted); the screen draws, and
// edits the text of the entry that has the focus.

namespace qarn1 {

struct RowColours {
  Colour text = kNoColour;
  Colour background = kNoColour;
  Colour selectedText = kNoColour;
  Colour selectedBackground = kNoColour;
};

struct ListRow {
  std::vector<std::string> cells;
  bool marked = false;   // ListStyle::Marks
  int level = 1;         // ListStyle::Tree: a row hangs from the nearest one above it with a lower level
  bool expanded = true;  // ListStyle::Tree
  RowColours colours;
};

struct ListState {
  /// The same pointer means the same rows.
  std::shared_ptr<const std::vector<ListRow>> rows;
  int current = -1;
  /// A paged list holds only the rows that fit: the screen tells how many do, and sends on its keys and scrolling.
  /// Otherwise it holds all its rows, and the screen scrolls them and moves the highlight by itself.
  bool paged = false;
  bool atTop = true;
  bool atEnd = true;
  double position = 0;  // of a paged list's scroll bar, 0 to 1
};

struct PaperState {
  std::shared_ptr<const Page> page;
  int zoom = 0;  // a percentage; 0 shows the whole page
};

struct ControlState {
  std::string text;  // a caption, an entry's or display's text, an image's file, what a drop list shows
  /// A check box's tick, a progress bar's percentage, a calendar's day number; or, from 0, the current tab, the
  /// chosen radio or the chosen entry of a drop list (-1: none).
  int value = 0;
  bool visible = true;
  bool enabled = true;
  bool readOnly = false;
  bool typing = false;  // the text is the user's, not yet stored: typing goes on at its end
  ListState list;
  PaperState paper;
};

struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct WindowState {
  int id = 0;  // never used twice in a process
  std::string label;
  std::shared_ptr<const Control> body;
  std::optional<Placement> remembered;  // where it was last time; that screen may be gone
  bool maximized = false;
  std::string title;
  std::string status;  // the mode text
  std::string notice;  // the focused control's message, or why its text was refused
  int focus = -1;
  std::vector<ControlState> controls;  // by Control::id and Control::promptId
  /// A form that writes: what the user types into it is a change that closing would lose.
  bool guardsChanges = false;
  /// It holds such changes that the thread knows of.
  bool holdsChanges = false;
  /// How many times it has refused what was typed. Each new refusal drops the keys typed before it was shown, which
  /// were meant for what comes after the refused control, and selects the text of the control that has the focus.
  long refusals = 0;
};

/// Something small that a thread waits for, above its windows (if it has any).
struct Question {
  enum class Kind { Message, Menu, File };
  Kind kind = Kind::Message;
  int id = 0;
  std::string text;  // Message: lines apart by '\n'. File: the path to start from
  std::string caption;
  MessageIcon icon = MessageIcon::None;
  std::vector<Answer> buttons;
  Answer defaultButton = Answer::Ok;
  std::vector<std::string> items;  // Menu: its entries. File: filters, as "Imágenes (*.jpg *.png)"
};

/// Everything that one thread shows.
struct Scene {
  std::vector<std::shared_ptr<const WindowState>> windows;  // outermost first; only the last takes input
  std::optional<Question> question;
  /// The thread waits, having taken so many inputs. It is at rest if no more were sent to it.
  bool waiting = false;
  long inputsTaken = 0;
  /// The thread is busy with a batch, and takes inputs between its steps.
  bool polling = false;
  /// What the top window tells while the thread waits for something that has gone on, such as a silent server, and
  /// that the user may give up; empty while it does not.
  std::string longWait;
  /// The thread is busy with a run that a key must not start again: what is typed meanwhile is dropped, save the
  /// answers to its questions.
  bool dropsTyping = false;
};

struct Input {
  enum class Kind {
    Key,          // `key` in portable spelling ("Tab", "Shift+Tab", "Enter", "Esc", "Alt+I", "PgDown", "Ins", "Del",
                  // "Space", "Menu", "Ctrl+'"), and in `text` the character that it types, if any
    Focus,        // a click into `control`
    Press,        // a button or check box
    Choose,       // `index`: a tab, radio, drop-list entry or list row from 0; a calendar's day number
    DoubleClick,  // on row `index` of a list, or on a calendar's day
    Popup,        // a right click on row `index` of a list (-1: on none)
    Step,         // a spin box's arrow: `index` is 1 or -1
    Scroll,       // a paged list, by `index` rows
    ScrollTo,     // a paged list, to `position`
    PageSize,     // a paged list has room for `index` rows
    Mark,         // row `index` of a list with marks was clicked, or Space was pressed on it
    Fold,         // row `index` of a tree was opened or closed
    Close,        // the window's own close box
    Answer,       // to the question `target`: `index` is an Answer or a menu entry (-1: none), `text` a file
    Call,         // the thread runs `call`, whatever it is waiting for, and shows its fields again
  };
  /// Text that the user changed in an entry or text box since the last input.
  struct Edit {
    int control = -1;
    std::string text;
  };

  Kind kind = Kind::Key;
  int target = 0;  // the id of the window or question; an input for any but the topmost is dropped
  int control = -1;
  int index = 0;
  double position = 0;
  std::string key;
  std::string text;
  std::function<void()> call;
  std::optional<Edit> edit;
  std::optional<Placement> placement;  // where the window is now
};

}  // namespace qarn1
