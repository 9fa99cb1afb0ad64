#include "platform/classes/WindowManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/classes/Attempt.h"
#include "platform/classes/INIClass.h"
#include "platform/database/Database.h"
#include "platform/values/Calendar.h"
#include "platform/window/Station.h"

namespace qarn1 {
namespace {

constexpr auto kDisplayInterval = std::chrono::milliseconds(50);
constexpr std::string_view kPlacementEntry = "Posicion";

/// Controls that have the cursor and do nothing with a letter or a digit.
bool takesNoText(ControlKind kind) {
  return kind == ControlKind::Option || kind == ControlKind::Check || kind == ControlKind::Button ||
         kind == ControlKind::Sheet;
}

std::atomic<INIClass*> settings = nullptr;
std::atomic<HelpShower> helpShower = nullptr;

/// A failure of the database ends the work in hand, and anything else that is thrown ends the window: never the
/// program. What waited for a transaction that the exception ended is told first.
template <class Work>
void reportingFailure(WindowManager& window, Work work) {
  try {
    work();
    connection().runWaitingActions();
  } catch (const DatabaseError& error) {
    failWith(error);
    tellFailure(lastError().description());
  } catch (...) {
    tellFailure(unforeseenFailure(std::current_exception()));
    window.close(Response::Cancelled);
  }
}

/// "7,5" and "0,125" as they were meant, where a comma can only separate thousands; empty for any other text.
std::string decimalsWithAPoint(std::string_view typed) {
  const std::string text = trim(typed);
  const std::size_t comma = text.rfind(',');
  if (comma == std::string::npos || text.find('.') != std::string::npos) return {};
  const std::string_view whole = std::string_view(text).substr(0, comma);
  const std::string_view fraction = std::string_view(text).substr(comma + 1);
  const bool isThousands = fraction.size() == 3 && whole.find_first_not_of("+-0") != std::string_view::npos;
  if (isThousands) return {};
  return std::string(whole) + "." + std::string(fraction);
}

std::string whyRefused(const LiveControl& control) {
  const Picture& picture = control.picture();
  if (picture.isDate()) return "Fecha no válida: escríbala como " + picture.format(today());
  const std::string& typed = *control.typed();
  if (!picture.isSigned() && typed.find('-') != std::string::npos) return "No se admiten números negativos";
  if (const std::string pointed = decimalsWithAPoint(typed); !pointed.empty() && picture.parseRounding(pointed)) {
    if (control.decimals() == 0) return "Número no válido: este campo no lleva decimales";
    return "Número no válido: los decimales se escriben con punto, como " + pointed;
  }
  if (const int decimals = control.decimals(); picture.parseRounding(typed) && typedDecimals(typed) > decimals) {
    if (decimals == 0) return "Número no válido: este campo no lleva decimales";
    return fmt::format("Número no válido: este campo lleva {} decimal{} como mucho", decimals,
                       decimals == 1 ? "" : "es");
  }
  return "Número no válido, o demasiado grande";
}

}  // namespace

INIClass* settingsInForce() { return settings; }
void setSettingsInForce(INIClass* inForce) { settings = inForce; }

std::string settingsFileNamed(std::string_view name) {
  const INIClass* const inForce = settingsInForce();
  std::filesystem::path folder = inForce ? std::filesystem::path(inForce->path()).parent_path() : "";
  if (folder.empty()) folder = userSettingsFolder();
  return (folder / name).string();
}
void setHelpInForce(HelpShower shower) { helpShower = shower; }

WindowManager::WindowManager(std::string label, Window structure)
    : label_(std::move(label)), request_(GlobalRequest), window_(label_, std::move(structure)) {}

WindowManager::~WindowManager() = default;

LiveControl& WindowManager::operator[](std::string_view name) {
  LiveControl* control = window_.find(name);
  if (!control) throw std::logic_error(fmt::format("{} has no control {}", label_, name));
  return *control;
}

BrowseClass& WindowManager::browse(std::string_view listName, Table& table) {
  auto list = std::make_unique<BrowseClass>(*this, (*this)[listName], table);
  browses_.push_back(list.get());
  lists_.push_back(std::move(list));
  return *browses_.back();
}

QueueList& WindowManager::queueList(std::string_view listName) {
  return static_cast<QueueList&>(*lists_.emplace_back(std::make_unique<QueueList>((*this)[listName])));
}

void WindowManager::onAccepted(std::string_view name, Action action) {
  acceptActions_[(*this)[name].id()].push_back(std::move(action));
}

void WindowManager::opens(std::string_view buttonName, WindowProcedure procedure) {
  LiveControl& button = (*this)[buttonName];
  if (std::ranges::find(openers_, &button) == openers_.end()) openers_.push_back(&button);
  onAccepted(buttonName, [this, procedure] {
    call(procedure, opensToLook() ? Request::View : Request::None);
    Reset();
  });
}

std::vector<LiveControl*> WindowManager::openingButtons() const {
  std::vector<LiveControl*> usable;
  std::ranges::copy_if(openers_, std::back_inserter(usable),
                       [](const LiveControl* button) { return button->isUsable(); });
  return usable;
}

// The life of the window

Response WindowManager::Run() {
  caller_ = errorsInForce().procedureName();
  callerWindow_ = ErrorStatusClass::ofThisThread().procedureWindow();
  errorsInForce().SetProcedureName(label_, &window_);
  GlobalRequest = Request::None;
  GlobalResponse = Response::None;

  reportingFailure(*this, [this] {
    if (Init() == Level::Benign) Ask();
  });
  reportingFailure(*this, [this] { Kill(); });

  errorsInForce().SetProcedureName(caller_, callerWindow_);
  return GlobalResponse = response_;
}

Response WindowManager::Run(WindowProcedure procedure, Request request, WriteAlong along) {
  return request_ == Request::View ? Response::Cancelled : call(procedure, request, std::move(along));
}

void WindowManager::Ask() {
  asked_ = true;
  restorePlacement();
  // A progress bar tells how far this window's own run has come, and none has come anywhere yet: its field may hold
  // what an earlier window's run left.
  for (const LiveControl* control : window_.inOrder()) {
    if (control->description().kind == ControlKind::Progress && control->field()) control->field()->clear();
  }
  for (const Action& action : askActions_) {
    if (!closing_) action();
  }
  if (closing_) return;

  for (const auto& list : lists_) list->open();
  OpeningAt::take();  // it was meant for this window alone
  listsOpen_ = true;
  if (!window_.focus() && !browses_.empty()) window_.setFocus(browses_.front()->control());
  // A look-up at a value of an element starts among the values, at that value, where the keys typed ahead pick.
  const auto atTheCode = std::ranges::find_if(browses_, [](const BrowseClass* list) { return list->opensAtTheCode(); });
  if (atTheCode != browses_.end()) window_.setFocus((*atTheCode)->control());

  while (!closing_) {
    window_.setChanges(guardsChanges(), guardsChanges() && holdsChanges());
    const Input input = window_.wait();
    accepting_ = nullptr;
    refused_ = selected_ = leaving_ = false;
    reportingFailure(*this, [&] { TakeEvent(input); });
    if (!closing_) keepTyping();
  }
}

bool WindowManager::hasPendingEdits() const {
  return !edited_.empty() || std::ranges::any_of(window_.inOrder(), [](const LiveControl* control) {
    return control->typed().has_value();
  });
}

void WindowManager::Kill() {
  savePlacement();
  window_.close();
  keepTyping();
  if (!asked_) return;
  for (const Action& action : killActions_) action();
}

void WindowManager::close(Response response) {
  closing_ = true;
  response_ = response;
}

void WindowManager::restorePlacement() {
  if (!settingsInForce()) return;
  const std::string stored = settingsInForce()->Fetch(label_, kPlacementEntry);
  Placement at;
  if (std::sscanf(stored.c_str(), "%6d,%6d,%6d,%6d", &at.x, &at.y, &at.width, &at.height) == 4) window_.remember(at);
}

void WindowManager::savePlacement() {
  const std::optional<Placement>& at = window_.placement();
  if (!settingsInForce() || !at) return;
  const std::string text = fmt::format("{},{},{},{}", at->x, at->y, at->width, at->height);
  if (settingsInForce()->Fetch(label_, kPlacementEntry) != text) {
    settingsInForce()->Update(label_, kPlacementEntry, text);
  }
}

void WindowManager::Update() {
  if (!listsOpen_) return;
  // The first list goes last, since the others may look rows up in its buffer.
  for (const auto& list : lists_) list->UpdateBuffer();
  if (lists_.size() > 1) lists_.front()->UpdateBuffer();
}

void WindowManager::Reset() {
  if (!listsOpen_) return;
  for (BrowseClass* list : browses_) {
    if (!list->isChild()) list->Reset();
  }
}

bool WindowManager::isDisplayDue() const { return std::chrono::steady_clock::now() >= nextDisplay_; }

void WindowManager::Display() {
  if (!isDisplayDue()) return;
  window_.display();
  nextDisplay_ = std::chrono::steady_clock::now() + kDisplayInterval;
}

bool WindowManager::goesOn() {
  if (!isDisplayDue()) return !closing_;
  // A batch that is over by its first repaint leaves what was typed ahead to the next window.
  const bool hasLasted = nextDisplay_ != decltype(nextDisplay_)();
  Display();
  while (hasLasted && !closing_) {
    const std::optional<Input> input = window_.poll();
    if (!input) break;
    TakeEvent(*input);
  }
  return !closing_;
}

// Accepting

void WindowManager::select(std::string_view name) {
  window_.setFocus((*this)[name]);
  selected_ = true;
}

void WindowManager::refuse(std::string_view name) {
  refused_ = true;
  if (!name.empty()) {
    select(name);
  } else if (accepting_) {
    window_.setFocus(*accepting_);
  }
}

void WindowManager::refuseOnce() {
  refuse();
  if (accepting_) unaccepted_.erase(accepting_->id());
}

void WindowManager::TakeAccepted(LiveControl& control) {
  for (const Action& action : acceptActions_[control.id()]) {
    action();
    if (refused_) return;
  }
  for (const auto& list : lists_) {
    if (!closing_) list->TakeAccepted(control);
  }
}

bool WindowManager::accept(LiveControl& control) {
  if (!control.storeTyped()) {
    window_.setNotice(whyRefused(control));
    window_.setFocus(control);
    window_.tellRefusal();
    return false;
  }
  edited_.erase(control.id());
  if (control.takesText()) unaccepted_.insert(control.id());  // and so it stays if an action throws

  LiveControl* const outer = std::exchange(accepting_, &control);
  refused_ = false;
  TakeAccepted(control);
  accepting_ = outer;
  if (refused_) {
    window_.tellRefusal();
  } else {
    unaccepted_.erase(control.id());
  }
  return !refused_;
}

bool WindowManager::acceptPending() {
  LiveControl* const focus = window_.focus();
  return !focus || !(focus->typed() || edited_.contains(focus->id())) || accept(*focus);
}

bool WindowManager::acceptAll() {
  const auto isEditable = [](const LiveControl* control) {
    return control->takesText() && control->isUsable() && !control->isReadOnly();
  };
  const auto isMissing = [](const LiveControl* control) { return control->isRequired() && control->value().isBlank(); };

  for (LiveControl* control : window_.inOrder()) {
    const bool pending = control->typed() || edited_.contains(control->id()) || unaccepted_.contains(control->id());
    if (pending && isEditable(control) && !accept(*control)) return false;
  }
  for (LiveControl* control : window_.inOrder()) {
    if (!isEditable(control) || !isMissing(control)) continue;
    if (!accept(*control)) return false;
    if (isMissing(control)) {
      refuseBlank(*control);
      return false;
    }
  }
  return true;
}

void WindowManager::refuseBlank(LiveControl& entry) {
  window_.setNotice("Este dato es obligatorio");
  window_.setFocus(entry);
  window_.tellRefusal();
}

// Inputs

ListController* WindowManager::controllerOf(const LiveControl& control) const {
  const auto found = std::ranges::find_if(lists_, [&](const auto& list) { return &list->control() == &control; });
  return found == lists_.end() ? nullptr : found->get();
}

void WindowManager::TakeEvent(const Input& input) {
  using Kind = Input::Kind;
  if (input.kind == Kind::Close) return cancel();
  if (input.kind == Kind::Key) return takeKey(input);

  LiveControl* const control = window_.byId(input.control);
  if (!control) return;
  ListController* const list = controllerOf(*control);
  if (input.kind == Kind::PageSize || input.kind == Kind::Scroll || input.kind == Kind::ScrollTo) {
    if (list) list->TakeEvent(input);
    return;
  }
  if (!control->isUsable()) return;
  if (list) {
    // Accepting a locator moves the list, and the click would land on a row that the user never saw.
    if (window_.focus() && window_.focus()->description().isLocator) window_.focus()->discardTyped();
    if (moveFocus(*control)) list->TakeEvent(input);
    return;
  }

  switch (input.kind) {
    case Kind::Focus:
      moveFocus(*control);
      break;
    case Kind::Press:
      press(*control);
      break;
    case Kind::Choose:
      takeChoice(*control, control->kind() == ControlKind::Calendar ? input.index : input.index + 1);
      break;
    case Kind::DoubleClick:
      takeChoice(*control, input.index);
      takeEnter();
      break;
    case Kind::Step:
      if (moveFocus(*control)) step(*control, input.index);
      break;
    default:
      break;
  }
}

/// False when the cursor has to stay, or was sent elsewhere.
bool WindowManager::leaveFocus() {
  leaving_ = true;
  const bool accepted = acceptPending();
  leaving_ = false;
  return accepted && !selected_ && !closing_;
}

bool WindowManager::moveFocus(LiveControl& target) {
  if (&target == window_.focus()) return true;
  if (!leaveFocus() && &target != window_.focus()) return false;
  window_.setFocus(target);
  return true;
}

void WindowManager::takeKey(const Input& input) {
  const std::string& key = input.key;
  if (const auto action = keyActions_.find(key); action != keyActions_.end()) return action->second();

  if (key == "F1" || key == "Alt+F11") return showHelp();
  LiveControl* const focus = window_.focus();
  if (key == "Esc") return cancel();
  if (key == "Tab" || key == "Shift+Tab") {
    if (!leaveFocus()) return;
    if (LiveControl* next = window_.nextStop(focus, key != "Tab")) window_.setFocus(*next);
    return;
  }
  if (key == "Ctrl+Tab" || key == "Ctrl+PgDown") return turnTab(1);
  if (key == "Ctrl+Shift+Tab" || key == "Ctrl+PgUp") return turnTab(-1);
  if (key.starts_with("Alt+") && characterCount(key) == 5) return takeMnemonic(std::string_view(key).substr(4));
  if (key == "F4") return openAssistant();
  if (focus && takeControlKey(*focus, input)) return;
  if (key == "Enter") return takeEnter();
  // Text typed on a radio, a check box, a button or a tab was meant for an entry: it is told, and what was typed
  // behind it goes, as behind a refused entry.
  if (focus && !input.text.empty() && !isBlank(input.text) && takesNoText(focus->kind())) window_.tellRefusal();
}

bool WindowManager::takeControlKey(LiveControl& control, const Input& input) {
  if (ListController* list = controllerOf(control)) return list->TakeEvent(input);

  const std::string& key = input.key;
  const int arrow = key == "Down" || key == "Right" ? 1 : key == "Up" || key == "Left" ? -1 : 0;
  const ControlKind kind = control.kind();
  if (kind == ControlKind::Sheet || kind == ControlKind::Option) {
    const int count = control.choiceCount();
    if (key == "Space") takeChoice(control, std::max(control.choice(), 1));
    if (arrow != 0) takeChoice(control, (control.choice() - 1 + arrow + count) % count + 1);
    return arrow != 0;
  }
  if ((key == "Space" && kind == ControlKind::Check) ||
      ((key == "Space" || key == "Enter") && kind == ControlKind::Button)) {
    press(control);
    return true;
  }
  if (kind == ControlKind::Spin && arrow != 0) {
    step(control, -arrow);
    return true;
  }
  if (control.description().isLocator && (key == "Up" || key == "Down" || key == "PgUp" || key == "PgDown")) {
    // These lead from the locator into its list.
    for (BrowseClass* list : browses_) {
      if (list->isLocatedBy(control)) return control.typed() ? accept(control) : list->TakeEvent(input);
    }
  }
  if (control.description().isLocator && (key == "Ins" || key == "Del" || key == "Menu" || key == "Shift+F10")) {
    // They insert into the list, or delete its highlighted row, as its buttons do, or offer the list's menu at that
    // row: the row that the code typed there locates.
    for (BrowseClass* list : browses_) {
      if (!list->isLocatedBy(control)) continue;
      if (key == "Ins") {
        control.discardTyped();
      } else if (!locateTyped(*list, control)) {
        return true;
      }
      return list->TakeEvent(input);
    }
  }
  if (arrow == 0) return false;
  if (LiveControl* next = leaveFocus() ? window_.nextStop(&control, arrow < 0) : nullptr) window_.setFocus(*next);
  return true;
}

void WindowManager::takeEnter() {
  LiveControl* const focus = window_.focus();
  if (focus && focus->description().isLocator) {
    for (BrowseClass* list : browses_) {
      if (list->isLocatedBy(*focus) && list->isSelecting()) return pickLocated(*list, *focus);
    }
  }
  if (focus && (focus->description().isLocator || focus->description().isSearch)) {
    accept(*focus);
    return;
  }
  for (LiveControl* control : window_.inOrder()) {
    if (control->kind() == ControlKind::Button && control->description().isDefault && control->isReachable()) {
      return press(*control);
    }
  }
  acceptPending();
}

/// A look-up picks with one Enter in its locator, as in its list: the row that it opened at, or the one of the code
/// typed there, unless another list holds the rest of the choice. A text that no row holds only locates, as in any
/// other list, and what was typed behind the Enter goes, since it was meant for the field after the code.
void WindowManager::pickLocated(BrowseClass& list, LiveControl& locator) {
  const std::optional<std::string> typed = locator.typed();
  if (typed && !accept(locator)) return;
  if (typed && !list.showsLocated(locator)) {
    window_.setNotice(fmt::format("No hay «{}»: Enter elige el resaltado", trim(*typed)));
    window_.tellRefusal();
    return;
  }
  list.activate();
}

/// What acts on a list's highlighted row from its locator acts on the row that the code typed there locates, as Enter
/// locates it. A code beyond every row locates as ever, and acts on none.
bool WindowManager::locateTyped(BrowseClass& list, LiveControl& locator) {
  const std::optional<std::string> typed = locator.typed();
  if (!typed) return true;
  if (!accept(locator)) return false;
  if (list.locatedARow()) return true;
  window_.setNotice(fmt::format("No hay «{}»", trim(*typed)));
  window_.tellRefusal();
  return false;
}

/// A button that acts on the highlighted row of the list whose locator holds a code just typed.
bool WindowManager::locatesFor(const LiveControl& button) {
  LiveControl* const focus = window_.focus();
  if (!focus || !focus->description().isLocator || !focus->typed()) return true;
  const bool opens = std::ranges::count(openers_, &button) > 0;
  for (BrowseClass* list : browses_) {
    if (list->isLocatedBy(*focus) && (opens || list->actsOnRow(button))) return locateTyped(*list, *focus);
  }
  return true;
}

void WindowManager::showHelp() const {
  const HelpShower shower = helpShower;
  if (!shower || helpLines_.empty()) return;
  shower(label_, window_.title(), helpLines_, keys());
}

WindowKeys WindowManager::keys() const {
  const auto& controls = window_.inOrder();
  const auto count = [&controls](ControlKind kind) {
    return std::ranges::count_if(controls, [kind](const LiveControl* control) { return control->kind() == kind; });
  };
  return {.enterAccepts = std::ranges::any_of(controls,
                                              [](const LiveControl* control) {
                                                return control->kind() == ControlKind::Button &&
                                                       control->description().isDefault;
                                              }),
          .hasList = count(ControlKind::List) > 0,
          .hasLocator = std::ranges::any_of(browses_, &BrowseClass::locates),
          .hasStepping = std::ranges::any_of(browses_, &BrowseClass::steps),
          .hasTabs = count(ControlKind::Tab) > 1,
          .hasDropList = count(ControlKind::DropList) > 0,
          .hasUpdates = std::ranges::any_of(browses_,
                                            [](const BrowseClass* list) {
                                              return list->updateButton(Request::Insert) ||
                                                     list->updateButton(Request::Delete);
                                            }),
          .hasLookUps = std::ranges::any_of(controls,
                                            [](const LiveControl* control) {
                                              return control->description().isAssistant &&
                                                     control->description().text == "...";
                                            }),
          .hasAssistants = count(ControlKind::DropList) > 0 ||
                           std::ranges::any_of(
                               controls, [](const LiveControl* control) { return control->description().isAssistant; }),
          .repeatsFields = keyActions_.contains("Ctrl+'")};
}

/// F4 in an entry presses its "..." or calendar button, with what was typed, as a click would.
void WindowManager::openAssistant() {
  LiveControl* const focus = window_.focus();
  LiveControl* const assistant = focus ? window_.assistantOf(*focus) : nullptr;
  if (assistant && assistant->isReachable()) press(*assistant);
}

void WindowManager::takeMnemonic(std::string_view letter) {
  const std::vector<LiveControl*> matches = window_.withMnemonic(letter);
  if (matches.empty()) return;
  LiveControl& control = *matches.front();
  const ControlKind kind = control.kind();
  // A letter that several controls share only walks among them, so it never presses the wrong one.
  if (kind == ControlKind::Tab || (matches.size() == 1 && kind == ControlKind::Radio)) {
    takeChoice(*control.parent(), control.position());
  } else if (matches.size() == 1 && (kind == ControlKind::Button || kind == ControlKind::Check)) {
    press(control);
  } else {
    moveFocus(control);
  }
}

void WindowManager::turnTab(int step) {
  const auto turns = [](const LiveControl* control) {
    return control->kind() == ControlKind::Sheet && control->choiceCount() > 1 && control->isReachable();
  };
  LiveControl* sheet = window_.focus();
  while (sheet && !turns(sheet)) sheet = sheet->parent();
  if (!sheet) {
    const auto first = std::ranges::find_if(window_.inOrder(), turns);
    if (first == window_.inOrder().end()) return;
    sheet = *first;
  }
  takeChoice(*sheet, (sheet->choice() - 1 + step + sheet->choiceCount()) % sheet->choiceCount() + 1);
}

void WindowManager::takeChoice(LiveControl& control, int choice) {
  if (control.kind() == ControlKind::Sheet) {
    if (!acceptPending()) return;
  } else if (!moveFocus(control) || control.isReadOnly()) {
    return;
  }
  if (control.kind() == ControlKind::Calendar) {
    control.setValue(choice);
  } else {
    control.choose(choice);
  }
  accept(control);
}

void WindowManager::step(LiveControl& spin, int amount) {
  if (spin.isReadOnly() || !spin.storeTyped()) return;
  const Picture& picture = spin.picture();
  const Value next = picture.isDate() && spin.value().isBlank() ? today() : spin.value().number() + amount;
  if (spin.field()->canHold(next) && picture.parse(picture.format(next))) spin.setValue(next);
  markEdited(spin);
}

void WindowManager::press(LiveControl& control) {
  if (control.kind() == ControlKind::Radio) return takeChoice(*control.parent(), control.position());
  const Control& description = control.description();
  if (description.isCancel) return cancel();

  if (control.kind() == ControlKind::Check) {
    if (!moveFocus(control) || control.isReadOnly()) return;
    control.setValue(control.isChecked() ? description.uncheckedValue : description.checkedValue);
    accept(control);
    return;
  }

  LiveControl* const focus = window_.focus();
  if (description.isAssistant && focus && focus->parent() == control.parent() && focus->typed()) {
    if (!focus->storeTyped()) focus->discardTyped();
    unaccepted_.insert(focus->id());
  } else if (control.name() != "?Help" && (!locatesFor(control) || !acceptPending() || closing_)) {
    return;
  }
  Update();
  if (bulk_.contains(control.id())) return runBulk(control);
  accept(control);
}

void WindowManager::runBulk(LiveControl& button) {
  if (dropsTyping_) return;  // a key taken between the steps of the run
  dropsTyping_ = true;
  Station::current().dropTyping(true);
  // Until the run is over and the cursor is elsewhere: a window that closes after it keeps dropping until it has.
  bool accepted = false;
  try {
    accepted = accept(button);
  } catch (...) {
    keepTyping();
    throw;
  }
  if (accepted && !closing_ && window_.focus() == &button) {
    if (LiveControl* first = window_.nextStop(nullptr)) window_.setFocus(*first);
  }
}

void WindowManager::keepTyping() {
  if (!std::exchange(dropsTyping_, false)) return;
  Station::current().dropTyping(false);
}

void WindowManager::cancel() {
  for (LiveControl* control : window_.inOrder()) control->discardTyped();
  close(Response::Cancelled);
}

}  // namespace qarn1
