#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/Field.h"

namespace qarn1 {

enum class ControlKind {
  // Layout.
  Stack,   // children from top to bottom, their prompts lined up in a column of their own
  Line,    // children from left to right
  Box,     // a titled stack
  Sheet,   // its tabs; any other child is shown below, whichever tab is current
  Tab,     // a stack
  Spring,  // takes the spare room of its line or stack
  // Shown only.
  Prompt,
  Display,
  Progress,  // 0 to 100
  Image,     // the picture file that its field names
  // Worked by the user.
  Entry,
  Spin,
  TextBox,
  Calendar,
  Check,
  Option,  // its children are radios
  Radio,
  DropList,
  Button,
  Paper,  // a page of a report
  List,
};

enum class Alignment { ByPicture, Left, Right };

/// One column of a list. Numbers go to the right, and texts to the left, unless the column says otherwise; its heading
/// goes with its cells unless it says otherwise.
struct Column {
  std::string heading;
  Field* field = nullptr;
  std::string picture;
  std::string group;  // a heading over the neighbouring columns that share it
  Alignment cells = Alignment::ByPicture;
  Alignment headingAlignment = Alignment::ByPicture;

  Column& under(std::string groupHeading);
  /// Cells and heading to the left, whatever the picture.
  Column& left();
  /// The heading to the left over cells that go to the right.
  Column& headedLeft();
};

/// An entry of a drop list: what it shows, and what it stores.
struct Choice {
  std::string text;
  std::string value;
};

enum class ListStyle { Plain, Marks, Tree };

/// The description of one control and of those inside it. It is built with the functions below and never changes
/// once its window is open. Only the window's own thread may follow the field pointers.
struct Control {
  ControlKind kind = ControlKind::Stack;
  std::string name;  // "?ETN:ESTANTE"; blank for pure layout
  std::string text;  // '&' marks the Alt key
  Field* field = nullptr;
  std::string picture;
  std::string promptText;
  std::string promptName;
  std::string tipText;
  std::string messageText;  // for the status bar
  std::string iconName;
  std::vector<Control> children;
  std::vector<Column> columns;
  std::vector<Choice> choices;
  std::string checkedValue = "1";  // what a ticked check box or a chosen radio stores
  std::string uncheckedValue = "0";
  ListStyle listStyle = ListStyle::Plain;
  int preferredWidth = 0;   // in characters; 0 leaves it to the picture
  int preferredHeight = 0;  // in lines or rows
  int fallbackChoice = -1;
  bool isReadOnly = false;
  bool isRequired = false;
  bool isDisabled = false;
  bool isHidden = false;
  bool isDefault = false;
  bool isCancel = false;
  bool isLocator = false;
  bool isSearch = false;
  bool isAssistant = false;
  bool isSkipped = false;
  bool takesNegative = false;
  bool showsUnlisted = false;

  // Set when the window opens.
  int id = -1;
  int promptId = -1;
  int maxLength = 0;  // the characters that an entry or text box takes

  Control& named(std::string controlName);
  /// The prompt is a control too, named as this one with ":PROMPT" behind unless another name is given.
  Control& prompt(std::string caption, std::string controlName = {});
  /// The same text as tool tip and status-bar message.
  Control& hint(const std::string& help);
  Control& tip(std::string help);
  Control& message(std::string help);
  Control& icon(std::string file);
  Control& size(int characters, int lines = 0);
  Control& readOnly();
  Control& required();
  Control& disabled();
  Control& hidden();
  /// Tab passes over the buttons of this line.
  Control& skipButtons();
  /// An entry that takes a minus sign although its picture has none.
  Control& negative();
  /// An entry that Enter accepts, edited or not, without pressing the default button.
  Control& search();
  Control& stores(std::string checked, std::string unchecked = {});
  /// The entry (from 1) that a drop list shows for a value that it does not list; otherwise it shows none.
  Control& otherwise(int choice);
  /// A drop list shows a value that it does not list as it is stored.
  Control& showingUnlisted();
  Control& style(ListStyle listKind);
  /// The button that Enter presses.
  Control& asDefault();
  /// The button that Esc presses. It accepts nothing and closes the window as cancelled.
  Control& asCancel();
  /// This control on a line with a small button that helps to fill it, and perhaps more. The button takes what was
  /// typed without accepting it, so half a code opens its look-up once, at the right place. Tab passes over the
  /// button, which F4 in the control presses.
  Control withButton(std::string buttonName, std::string caption = "...", std::vector<Control> more = {}) const;
};

using Controls = std::vector<Control>;
using Columns = std::vector<Column>;

/// The structure of a window.
struct Window {
  std::string title;
  Control body;
  std::vector<std::string> controlOrder;
  std::vector<std::string> securedList;
  bool isMaximized = false;

  /// Gives the window order where it is not the order of the layout. Tab follows it, and a control that is not named
  /// comes after its neighbour in the layout. The entries and buttons named here, spelled so, are then the ones that
  /// control security covers.
  Window& order(std::vector<std::string> names);
  /// Names the entries and buttons that control security covers, spelled so, where the window order is not their
  /// order: Tab then follows the layout, or the window order if one is given.
  Window& secures(std::vector<std::string> names);
  Window& maximized();
};

Window window(std::string title, Controls controls);

Control stack(Controls controls);
Control line(Controls controls);
Control box(std::string title, Controls controls);
Control sheet(std::string name, Controls tabsThenShared);
Control tab(std::string name, std::string title, Controls controls = {});
Control spring();

// A control with a field is named after it: "?" and the field's name.
Control label(std::string text);
Control display(Field& field, std::string picture);
Control progress(Field& field);
Control image(std::string name, Field& path);
Control entry(Field& field, std::string picture);
/// An entry that positions a list on `field`. What is typed stays out of the record buffer.
Control locator(Field& field, std::string picture);
Control spin(Field& field, std::string picture);
Control textBox(Field& field);
Control calendar(Field& day);
Control check(Field& field, std::string text);
/// Radios without a name get the option's with ":RADIO1", ":RADIO2" and so on behind.
Control option(Field& field, std::string title, Controls radios);
/// Stores its text, cut to the field, unless `stores` gives it a value.
Control radio(const std::string& text);
/// `choices` is "Unico|Compuesto", or with stored values "Insumo|#I|Mano de Obra|#M".
Control dropList(Field& field, std::string_view choices);
/// A drop list that positions a list, as `locator` does.
Control dropLocator(Field& field, std::string_view choices);
Control button(std::string name, std::string text);
Control paper(std::string name);
Control list(std::string name, std::vector<Column> columns);
Column column(std::string heading, Field& field, std::string picture);

/// A caption without its Alt-key mark.
std::string withoutMnemonic(std::string_view caption);

}  // namespace qarn1
