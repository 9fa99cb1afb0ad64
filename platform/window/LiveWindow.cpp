/*
 * Runs one open window: its tree of described controls becomes a list indexed by id and a second
 * list in window order, through which the focus moves. Construction creates the controls before it
 * arranges them, because arranging looks them up by name and id. Each display or wait first hands
 * the Station a fresh snapshot of the window's state. Text that comes back with an input is kept
 * in its control as typed, and does not reach the field here.
 */
#include "platform/window/LiveWindow.h"

#include <algorithm>
#include <stdexcept>

#include "platform/window/Station.h"

namespace qarn1 {
namespace {

// Goes by the kind alone, so a hidden control passes too; canStop adds whether it can be reached.
// A sheet with a single tab offers nothing to choose.
bool takesFocus(const LiveControl& control) {
  switch (control.kind()) {
    case ControlKind::Sheet:
      return control.choiceCount() > 1;
    case ControlKind::Entry:
    case ControlKind::Spin:
    case ControlKind::TextBox:
    case ControlKind::Calendar:
    case ControlKind::Check:
    case ControlKind::Option:
    case ControlKind::DropList:
    case ControlKind::Button:
    case ControlKind::Paper:
    case ControlKind::List:
      return true;
    default:
      return false;
  }
}

/// A read-only text box is still a stop, since it may have to be scrolled.
bool canStop(const LiveControl& control, bool evenReadOnly = false) {
  // isStop passes evenReadOnly for an entry that cannot be typed into but that its assistant may
  // still fill.
  return takesFocus(control) && control.isReachable() && !control.description().isSkipped &&
         (!control.isReadOnly() || evenReadOnly || control.kind() == ControlKind::TextBox);
}

bool isColumn(ControlKind kind) {
  return kind == ControlKind::Stack || kind == ControlKind::Box || kind == ControlKind::Tab;
}

bool takesTyping(const Control& control) {
  return control.kind == ControlKind::Entry || control.kind == ControlKind::Spin ||
         control.kind == ControlKind::TextBox || control.kind == ControlKind::DropList;
}

bool holdsTyping(const Control& control) {
  // Looks through the whole subtree, so a row counts even when its entry lies deep within a group.
  return takesTyping(control) || std::ranges::any_of(control.children, holdsTyping);
}

/// What a row of a column puts off until the column's entries are done: what stands at the right of an entry.
bool waitsForTheColumn(const Control& control) {
  return control.kind == ControlKind::Check || (control.kind == ControlKind::Button && !control.isAssistant);
}

// Declared ahead because appendRow and this function call each other. With a null outerPutOff, a
// column places what it has put off at its own end.
void appendInTabOrder(const Control& control, std::vector<const Control*>& order,
                      std::vector<const Control*>* outerPutOff = nullptr);

/// A row of a column, and the rows within it. `typed` tells whether an entry stood before in the row.
void appendRow(const Control& row, std::vector<const Control*>& order, std::vector<const Control*>& putOff,
               bool& typed) {
  order.push_back(&row);
  for (const Control& cell : row.children) {
    if (cell.kind == ControlKind::Line) {
      appendRow(cell, order, putOff, typed);
      continue;
    }
    // The flag is raised only after the cell is placed: in a line of check box, entry and button,
    // the check box keeps its place and the button waits. It is passed by reference, so an entry
    // in a nested line also counts for the cells after that line.
    appendInTabOrder(cell, typed && waitsForTheColumn(cell) ? putOff : order);
    typed = typed || takesTyping(cell);
  }
}

/// Appends `control` and what it holds in the order that Tab takes them: the layout's, but for the check boxes and
/// buttons at the right of a column's entries, which come after the entries below them. Text typed down the column
/// as from a paper form then never lands on them, where a blank would tick a box or press a button. A box within a
/// column hands what it puts off to `outerPutOff`, the column's: the entries below the box come first too.
void appendInTabOrder(const Control& control, std::vector<const Control*>& order,
                      std::vector<const Control*>* outerPutOff) {
  order.push_back(&control);
  if (!isColumn(control.kind)) {
    for (const Control& child : control.children) appendInTabOrder(child, order);
    return;
  }
  std::vector<const Control*> putOff;
  const auto takePutOff = [&] {
    order.insert(order.end(), putOff.begin(), putOff.end());
    putOff.clear();
  };
  for (const Control& row : control.children) {
    // A row without an entry ends the run, and what waits must come before it. Lines of entry A
    // with button B, entry C, then button D give A, C, B, D.
    if (!holdsTyping(row)) takePutOff();
    if (row.kind == ControlKind::Line) {
      bool typed = false;
      appendRow(row, order, putOff, typed);
    } else {
      // Only a column directly within this one hands its waiting controls on. The tabs of a sheet
      // get null, so what a tab puts off stays among that tab's own controls.
      appendInTabOrder(row, order, isColumn(row.kind) ? &putOff : nullptr);
    }
  }
  if (!outerPutOff) return takePutOff();
  outerPutOff->insert(outerPutOff->end(), putOff.begin(), putOff.end());
}

bool isSecured(const LiveControl& control) {
  return control.kind() == ControlKind::Entry || control.kind() == ControlKind::Button;
}

// The longest text that may be typed. A text picture 30 wide over a text field of 20 allows 20,
// while a numeric picture 10 wide allows 26. Text boxes and text pictures read the field, so they
// need one.
int maxLengthOf(const Control& control, const Picture& picture) {
  if (control.kind == ControlKind::TextBox) return control.field->width();
  // Other pictures refuse what does not fit when it is accepted: cutting a number short would change it.
  if (!picture.isText()) return picture.width() + 16;
  return control.field->isText() ? std::min(picture.width(), control.field->width()) : picture.width();
}

// The character after the first ampersand: "S&alir" gives "a". A caption without one gives an
// empty string.
std::string mnemonicOf(std::string_view caption) {
  const std::size_t mark = caption.find('&');
  return mark == std::string_view::npos ? "" : firstCharacters(caption.substr(mark + 1), 1);
}

}  // namespace

LiveWindow::LiveWindow(std::string label, Window structure)
    : id_(Station::newId()),
      label_(std::move(label)),
      title_(std::move(structure.title)),
      body_(std::make_shared<Control>(std::move(structure.body))),
      givenOrder_(std::move(structure.controlOrder)),
      securedList_(std::move(structure.securedList)),
      maximized_(structure.isMaximized) {
  // Built from the shared body, not from the parameter: add writes ids and lengths into the
  // description, and every snapshot carries that same body.
  add(*body_, nullptr);
  arrange();
}

LiveWindow::~LiveWindow() { close(); }

// Creates the control, then its children, depth first. Each is held by its own pointer, so the
// parent addresses stay valid while the list grows.
LiveControl& LiveWindow::add(Control& control, LiveControl* parent) {
  const auto create = [&](ControlKind kind, std::string name) {
    // The id is the index in controls_, which byId relies on; nothing may be removed from or
    // reordered in that list.
    const int id = static_cast<int>(controls_.size());
    return controls_.emplace_back(std::make_unique<LiveControl>(control, kind, id, std::move(name), parent)).get();
  };

  LiveControl* prompt = nullptr;
  if (!control.promptText.empty()) {
    // An entry named Total gets a prompt named Total:PROMPT, unless the description names the
    // prompt itself.
    if (control.promptName.empty() && !control.name.empty()) control.promptName = control.name + ":PROMPT";
    prompt = create(ControlKind::Prompt, control.promptName);
    control.promptId = prompt->id();
  }
  LiveControl& live = *create(control.kind, control.name);
  live.prompt_ = prompt;
  control.id = live.id();
  if (live.takesText()) control.maxLength = maxLengthOf(control, live.picture());
  if (control.kind == ControlKind::List) live.list_.rows = std::make_shared<std::vector<ListRow>>();

  int position = 0;
  // Prompts do not count: add returns the control, not its prompt, so the second child has
  // position 2 whatever labels it.
  for (Control& child : control.children) add(child, &live).position_ = ++position;
  return live;
}

// Merges the given order with the layout's. An unknown name in either list throws out of the
// constructor, so later lookups of these names cannot come back null.
void LiveWindow::arrange() {
  for (const std::string& name : givenOrder_) {
    LiveControl* named = find(name);
    if (!named) throw std::logic_error(label_ + " orders a control that it does not have: " + name);
    order_.push_back(named);
  }
  for (const std::string& name : securedList_) {
    if (!find(name)) throw std::logic_error(label_ + " secures a control that it does not have: " + name);
  }
  std::vector<const Control*> described;
  appendInTabOrder(*body_, described);
  std::vector<LiveControl*> layout;
  for (const Control* control : described) {
    // A prompt goes directly before the control that it labels.
    if (control->promptId >= 0) layout.push_back(byId(control->promptId));
    layout.push_back(byId(control->id));
  }
  // The others follow the control before them in the layout.
  auto place = order_.begin();
  for (LiveControl* control : layout) {
    // With C, A given and a layout of body, A, B, C, the result is body, C, A, B: named controls
    // stay put and B follows A. The place is renewed at every step, since an insertion invalidates
    // earlier iterators.
    const auto named = std::ranges::find(order_, control);
    place = 1 + (named != order_.end() ? named : order_.insert(place, control));
  }
}

LiveControl* LiveWindow::find(std::string_view name) const {
  // Unnamed controls have empty names, and an empty search would otherwise match the first of
  // them.
  if (name.empty()) return nullptr;
  const auto found =
      std::ranges::find_if(controls_, [&](const auto& control) { return equalsIgnoringCase(control->name(), name); });
  return found == controls_.end() ? nullptr : found->get();
}

LiveControl* LiveWindow::byId(int id) const {
  return id >= 0 && id < static_cast<int>(controls_.size()) ? controls_[id].get() : nullptr;
}

LiveControl* LiveWindow::controlOf(const Field& field) const {
  LiveControl* shownBy = nullptr;
  for (LiveControl* control : order_) {
    // A locator holds a value of its own, so it does not stand for the field. The first control of
    // a focusable kind wins; failing that, the last one that shows the field.
    if (control->field() != &field || control->description().isLocator) continue;
    if (takesFocus(*control)) return control;
    shownBy = control;
  }
  return shownBy;
}

std::vector<std::string> LiveWindow::securedNames() const {
  // The secured list goes before the given order; with neither, the window order decides.
  const std::vector<std::string>& given = securedList_.empty() ? givenOrder_ : securedList_;
  std::vector<std::string> names;
  if (given.empty()) {
    for (const LiveControl* control : order_) {
      if (isSecured(*control)) names.push_back(control->name());
    }
  }
  for (const std::string& name : given) {
    if (isSecured(*find(name))) names.push_back(name);
  }
  return names;
}

void LiveWindow::setFocus(LiveControl& control) {
  // The tabs must come forward before stopFor runs, because a control on a tab that is not current
  // is not reachable. For an unusable control the tabs stay as they are, and the focus goes to
  // another stop, or to none.
  if (control.isUsable()) {
    for (LiveControl* each = &control; each->parent(); each = each->parent()) {
      if (each->kind() == ControlKind::Tab) each->parent()->choose(each->position());
    }
  }
  focus_ = stopFor(control);
}

/// Tab goes from entry to entry, and F4 opens an entry's "..." or calendar button. The button is for the mouse, unless
/// its entry cannot take the cursor; an entry that only its button fills is still a stop, for F4.
bool LiveWindow::isStop(const LiveControl& control) const {
  if (control.description().isAssistant) {
    // The helped control is not itself an assistant, so this recursion ends after one step. If Tab
    // skips the entry, its button becomes the stop instead.
    const auto helped = std::ranges::find_if(controls_, [&](const auto& each) {
      return each->parent() == control.parent() && takesFocus(*each) && !each->description().isAssistant;
    });
    return canStop(control) && (helped == controls_.end() || !isStop(**helped));
  }
  if (canStop(control)) return true;
  const LiveControl* assistant = control.takesText() ? assistantOf(control) : nullptr;
  return assistant && canStop(control, true) && canStop(*assistant);
}

LiveControl* LiveWindow::assistantOf(const LiveControl& control) const {
  if (!control.parent() || control.description().isAssistant) return nullptr;
  const auto found = std::ranges::find_if(controls_, [&](const auto& each) {
    return each->parent() == control.parent() && each->description().isAssistant;
  });
  return found == controls_.end() ? nullptr : found->get();
}

LiveControl* LiveWindow::stopFor(LiveControl& control) const {
  // Wider than isStop: a control that Tab passes over can still be given the focus directly.
  if (takesFocus(control) && control.isReachable()) return &control;
  if (control.kind() == ControlKind::Radio) return stopFor(*control.parent());
  // A prompt made for another control shares that control's description, whose kind and id are the
  // labelled control's. A prompt that stands alone falls through to the next stop.
  if (control.kind() == ControlKind::Prompt && control.description().kind != ControlKind::Prompt) {
    LiveControl& labelled = *byId(control.description().id);
    return isStop(labelled) ? &labelled : nextStop(&labelled);
  }
  return nextStop(&control);
}

LiveControl* LiveWindow::nextStop(const LiveControl* from, bool backwards) const {
  const auto count = std::ssize(order_);
  // Starting from the last place makes the first step land on index 0. Among five controls, going
  // backwards from index 0 gives 4. The final step comes back to the start, so a lone stop is its
  // own successor.
  const auto start = from ? std::ranges::find(order_, from) - order_.begin() : count - 1;
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    LiveControl* candidate = order_[(start + (backwards ? count - step : step)) % count];
    if (isStop(*candidate)) return candidate;
  }
  return nullptr;
}

std::vector<LiveControl*> LiveWindow::withMnemonic(std::string_view letter) const {
  std::vector<LiveControl*> inTurn = order_;
  // Puts the focused control last, so that pressing the same letter again moves on to the next
  // match.
  if (focus_) std::ranges::rotate(inTurn, std::ranges::find(inTurn, focus_) + 1);
  std::erase_if(inTurn, [&](const LiveControl* control) {
    if (!equalsIgnoringCase(mnemonicOf(control->text()), letter)) return true;
    // A tab behind the current one must still answer, so its sheet has to be reachable rather than
    // the tab itself.
    if (control->kind() == ControlKind::Tab) return !control->isUsable() || !control->parent()->isReachable();
    // The prompt of something that cannot be typed into leaves its letter to the others.
    const LiveControl& labelled = *byId(control->description().id);
    return !control->isReachable() || (&labelled != control && !isStop(labelled));
  });
  return inTurn;
}

void LiveWindow::update() {
  // Hiding, disabling or a change of tab may have put the focus out of reach since the last
  // snapshot.
  if (!focus_ || !focus_->isReachable()) focus_ = nextStop(focus_);

  auto state = std::make_shared<WindowState>();
  state->id = id_;
  state->label = label_;
  state->body = body_;
  state->remembered = remembered_;
  state->maximized = maximized_;
  state->title = title_;
  state->status = status_;
  state->focus = focus_ ? focus_->id() : -1;
  state->guardsChanges = guardsChanges_;
  state->holdsChanges = holdsChanges_;
  state->refusals = refusals_;
  state->controls.reserve(controls_.size());
  for (const auto& control : controls_) state->controls.push_back(control->state());
  if (!outcome_.empty()) {
    std::vector<std::pair<std::string, int>> values;
    values.reserve(state->controls.size());
    for (const ControlState& control : state->controls) values.emplace_back(control.text, control.value);
    // Empty means that this outcome is being shown for the first time: the values are recorded
    // now, and a later snapshot that differs drops the outcome.
    if (outcomeValues_.empty()) {
      outcomeValues_ = std::move(values);
    } else if (values != outcomeValues_) {
      outcome_.clear();
    }
  }
  // A notice goes before an outcome, and the focused control's own message shows only when there
  // is neither.
  const std::string& told = notice_.empty() ? outcome_ : notice_;
  state->notice = told.empty() && focus_ ? focus_->description().messageText : told;
  Station::current().update(std::move(state));
  shown_ = true;
}

void LiveWindow::display() {
  update();
  Station::current().publish();
}

Input LiveWindow::wait() {
  update();
  Input input = Station::current().wait(id_);
  // These two kinds of input leave the notice in sight.
  if (input.kind != Input::Kind::Call && input.kind != Input::Kind::PageSize) notice_.clear();
  if (input.placement) placement_ = input.placement;
  if (LiveControl* edited = input.edit ? byId(input.edit->control) : nullptr) {
    // An edit for a control that has since been hidden, disabled or made read-only is dropped.
    if (edited->takesText() && edited->isUsable() && !edited->isReadOnly()) edited->type(input.edit->text);
  }
  return input;
}

std::optional<Input> LiveWindow::poll() {
  // Unlike wait, this sends no snapshot, keeps the notice and does not apply an edit.
  std::optional<Input> input = Station::current().poll(id_);
  if (input && input->placement) placement_ = input->placement;
  return input;
}

void LiveWindow::close() {
  // Closing twice, or closing a window that was never shown, does nothing, so the destructor can
  // call this freely.
  if (!std::exchange(shown_, false)) return;
  Station::current().remove(id_);
  Station::current().publish();
}

}  // namespace qarn1
