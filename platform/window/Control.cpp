/*
 * Builds the description of a window as a tree of plain Control values. The free functions create
 * a node through make or bound, the chained methods then change that node in place and return it,
 * and the layout functions take finished nodes as their children. Children are held by value, but
 * fields only by address, so each field must outlive the descriptions that point to it. Modifiers
 * therefore belong on a control before it is handed to its parent.
 */
#include "platform/window/Control.h"

#include <utility>

namespace qarn1 {
namespace {

Control make(ControlKind kind, std::string name = {}, std::string text = {}, Controls children = {}) {
  Control control;
  control.kind = kind;
  control.name = std::move(name);
  control.text = std::move(text);
  control.children = std::move(children);
  return control;
}

// The name comes from the field at this moment, and stays blank for a field without one. A field
// named ETN:ESTANTE gives "?ETN:ESTANTE".
Control bound(ControlKind kind, Field& field, std::string picture = {}) {
  Control control = make(kind, field.name().empty() ? "" : "?" + field.name());
  control.field = &field;
  control.picture = std::move(picture);
  return control;
}

std::vector<Choice> parseChoices(std::string_view text) {
  std::vector<Choice> choices;
  while (!text.empty()) {
    const std::string_view part = text.substr(0, text.find('|'));
    // With no choice before it, a part that starts with "#" has nothing to give a value to, so it
    // becomes a choice itself.
    if (part.starts_with('#') && !choices.empty()) {
      choices.back().value = part.substr(1);
    } else {
      choices.push_back({std::string(part), std::string(part)});
    }
    // The last part has no bar behind it, so the length is capped at what is left. A bar at the
    // very end adds no empty choice.
    text.remove_prefix(std::min(text.size(), part.size() + 1));
  }
  return choices;
}

template <class Member, class Given>
Control& set(Control& control, Member Control::*member, Given value) {
  control.*member = std::move(value);
  return control;
}

}  // namespace

Column& Column::under(std::string groupHeading) {
  group = std::move(groupHeading);
  return *this;
}

// The heading keeps ByPicture, and so goes along with the cells.
Column& Column::left() {
  cells = Alignment::Left;
  return *this;
}

Column& Column::headedLeft() {
  headingAlignment = Alignment::Left;
  return *this;
}

Control& Control::named(std::string controlName) { return set(*this, &Control::name, std::move(controlName)); }
Control& Control::hint(const std::string& help) { return tip(help).message(help); }
Control& Control::tip(std::string help) { return set(*this, &Control::tipText, std::move(help)); }
Control& Control::message(std::string help) { return set(*this, &Control::messageText, std::move(help)); }
Control& Control::icon(std::string file) { return set(*this, &Control::iconName, std::move(file)); }
Control& Control::readOnly() { return set(*this, &Control::isReadOnly, true); }
Control& Control::required() { return set(*this, &Control::isRequired, true); }
Control& Control::disabled() { return set(*this, &Control::isDisabled, true); }
Control& Control::hidden() { return set(*this, &Control::isHidden, true); }
Control& Control::negative() { return set(*this, &Control::takesNegative, true); }
Control& Control::search() { return set(*this, &Control::isSearch, true); }
// Callers count from 1 and the field from 0, so that its default of -1 means no fallback. The
// number must be that of a listed entry, because LiveControl::state() uses it as an index into the
// choices.
Control& Control::otherwise(int choice) { return set(*this, &Control::fallbackChoice, choice - 1); }
Control& Control::showingUnlisted() { return set(*this, &Control::showsUnlisted, true); }
Control& Control::style(ListStyle listKind) { return set(*this, &Control::listStyle, listKind); }
Control& Control::asDefault() { return set(*this, &Control::isDefault, true); }
Control& Control::asCancel() { return set(*this, &Control::isCancel, true); }

Control& Control::skipButtons() {
  // Only direct children are reached, not the buttons of a nested line. The flag is assigned
  // either way, so it is also cleared on children that are no buttons.
  for (Control& child : children) child.isSkipped = child.kind == ControlKind::Button;
  return *this;
}

Control& Control::prompt(std::string caption, std::string controlName) {
  promptText = std::move(caption);
  promptName = std::move(controlName);
  return *this;
}

Control& Control::size(int characters, int lines) {
  preferredWidth = characters;
  preferredHeight = lines;
  return *this;
}

// Both values are replaced. When only the first is given, the unchecked value becomes blank and no
// longer "0".
Control& Control::stores(std::string checked, std::string unchecked) {
  checkedValue = std::move(checked);
  uncheckedValue = std::move(unchecked);
  return *this;
}

// This control is copied into the new line, so settings must be chained before this call: anything
// chained after it changes the line and not the control.
Control Control::withButton(std::string buttonName, std::string caption, Controls more) const {
  Control assistant = button(std::move(buttonName), std::move(caption));
  assistant.isAssistant = true;
  // The order is this control, its button, then the extra controls.
  more.insert(more.begin(), {*this, assistant});
  return line(std::move(more));
}

Window& Window::order(std::vector<std::string> names) {
  controlOrder = std::move(names);
  return *this;
}

Window& Window::secures(std::vector<std::string> names) {
  securedList = std::move(names);
  return *this;
}

Window& Window::maximized() {
  isMaximized = true;
  return *this;
}

// The body is a stack, so the top-level controls run from top to bottom. Both name lists start
// empty.
Window window(std::string title, Controls controls) { return {std::move(title), stack(std::move(controls)), {}, {}}; }

Control stack(Controls controls) { return make(ControlKind::Stack, {}, {}, std::move(controls)); }
Control line(Controls controls) { return make(ControlKind::Line, {}, {}, std::move(controls)); }
Control spring() { return make(ControlKind::Spring); }

Control box(std::string title, Controls controls) {
  return make(ControlKind::Box, {}, std::move(title), std::move(controls));
}

Control sheet(std::string name, Controls tabsThenShared) {
  return make(ControlKind::Sheet, std::move(name), {}, std::move(tabsThenShared));
}

Control tab(std::string name, std::string title, Controls controls) {
  return make(ControlKind::Tab, std::move(name), std::move(title), std::move(controls));
}

Control label(std::string text) { return make(ControlKind::Prompt, {}, std::move(text)); }
Control display(Field& field, std::string picture) { return bound(ControlKind::Display, field, std::move(picture)); }
Control progress(Field& field) { return bound(ControlKind::Progress, field); }
// The name given here replaces the one that bound took from the field.
Control image(std::string name, Field& path) { return bound(ControlKind::Image, path).named(std::move(name)); }
Control entry(Field& field, std::string picture) { return bound(ControlKind::Entry, field, std::move(picture)); }
Control spin(Field& field, std::string picture) { return bound(ControlKind::Spin, field, std::move(picture)); }
Control textBox(Field& field) { return bound(ControlKind::TextBox, field); }
Control calendar(Field& day) { return bound(ControlKind::Calendar, day); }

// The flag makes LiveControl keep the value to itself instead of writing it to the field.
Control locator(Field& field, std::string picture) {
  Control control = entry(field, std::move(picture));
  control.isLocator = true;
  return control;
}

Control check(Field& field, std::string text) {
  Control control = bound(ControlKind::Check, field);
  control.text = std::move(text);
  return control;
}

// Radios take their names from the option as it is named now; calling named() on the option later
// does not rename them.
Control option(Field& field, std::string title, Controls radios) {
  Control control = bound(ControlKind::Option, field);
  control.text = std::move(title);
  control.children = std::move(radios);
  int number = 0;
  for (Control& each : control.children) {
    // Named radios are counted too, so the number is the place among the children: an unnamed
    // radio behind a named one gets ":RADIO2".
    ++number;
    if (each.name.empty()) each.name = control.name + ":RADIO" + std::to_string(number);
  }
  return control;
}

// "&Normal" shows its Alt-key mark but stores "Normal". A later call of stores() replaces that
// value.
Control radio(const std::string& text) { return make(ControlKind::Radio, {}, text).stores(withoutMnemonic(text)); }

Control dropList(Field& field, std::string_view choices) {
  Control control = bound(ControlKind::DropList, field);
  control.choices = parseChoices(choices);
  return control;
}

// The choices are parsed as for a plain drop list; only the flag differs, so that a choice does
// not reach the field.
Control dropLocator(Field& field, std::string_view choices) {
  Control control = dropList(field, choices);
  control.isLocator = true;
  return control;
}

Control button(std::string name, std::string text) {
  return make(ControlKind::Button, std::move(name), std::move(text));
}

Control paper(std::string name) { return make(ControlKind::Paper, std::move(name)); }

Control list(std::string name, std::vector<Column> columns) {
  Control control = make(ControlKind::List, std::move(name));
  control.columns = std::move(columns);
  return control;
}

// Both alignments start as ByPicture, to be changed by left() or headedLeft().
Column column(std::string heading, Field& field, std::string picture) {
  return {std::move(heading), &field, std::move(picture), {}, Alignment::ByPicture, Alignment::ByPicture};
}

std::string withoutMnemonic(std::string_view caption) {
  std::string plain(caption);
  // After an erasure the search steps over the next character, so a doubled mark leaves one
  // behind: "A&&B" becomes "A&B", and "&Guardar" becomes "Guardar".
  for (std::size_t mark = 0; (mark = plain.find('&', mark)) != std::string::npos; ++mark) plain.erase(mark, 1);
  return plain;
}

}  // namespace qarn1
