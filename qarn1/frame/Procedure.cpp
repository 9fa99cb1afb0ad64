#include "qarn1/frame/Procedure.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "suite/dictionary/Globals.h"
#include "suite/framework/DatePicker.h"
#include "suite/framework/Help.h"

namespace qarn1 {
namespace {

constexpr std::string_view kLibrary = "Qarn1";

struct UpdateRight {
  Request request;
  bool Rights::*right;
};
constexpr std::array kUpdates{UpdateRight{Request::Insert, &Rights::add}, UpdateRight{Request::Change, &Rights::change},
                              UpdateRight{Request::Delete, &Rights::remove}};

std::string qualified(std::string_view name) {
  if (name.find(':') != std::string_view::npos) return std::string(name);
  return std::string(kLibrary) + ":" + std::string(name);
}

bool mayRun(std::string_view label) { return O_VERIFI(KPW.USUARIO.text(), KPW.APLICACION.text(), label); }

/// The update that a window of this thread, having the right for it, is opening its form for. The form that it opens
/// takes it, so that a right given for a list lets the list's own forms write, and lends itself to nothing else.
thread_local std::optional<Request> vouchedUpdate;

const UpdateRight* updateRightOf(Request request) {
  const auto found = std::ranges::find(kUpdates, request, &UpdateRight::request);
  return found == kUpdates.end() ? nullptr : &*found;
}

}  // namespace

Procedure::Procedure(std::string_view name, Window structure) : WindowManager(qualified(name), std::move(structure)) {
  onKey("Alt+F11", [this] { showHelp(); });
  onKey("F1", [this] { showHelp(); });
  onKey("Alt+F12", [this] { defineSecurity(); });
  if (window().find("?Help")) onAccepted("?Help", [this] { showHelp(); });
}

Response Procedure::Run(WindowProcedure procedure, Request request, WriteAlong along) {
  const Request given = hasAnyRight() ? request : Request::View;
  const UpdateRight* const update = updateRightOf(given);
  const std::optional<Request> vouched = update && rights_.*(update->right) ? std::optional(given) : std::nullopt;
  struct Vouching {
    std::optional<Request> outer;
    ~Vouching() { vouchedUpdate = outer; }
  } vouching{std::exchange(vouchedUpdate, vouched)};
  return WindowManager::Run(procedure, given, std::move(along));
}

LookUp& Procedure::lookUp(Field& field, std::string_view buttonName) {
  const LiveControl* entry = window().controlOf(field);
  // A text code that identifies the form's record is never blank: one left so is looked up, as an unknown code is.
  // A number there may well be 0.
  const Table* own = record();
  if (entry && own && field.isText() && std::ranges::count(own->identity().fields(), &field) > 0) {
    (*this)[entry->name()].require();
  }
  return lookUps_.emplace_back(*this, field, entry ? entry->name() : "?" + field.name(), buttonName);
}

LookUp& Procedure::lookUpButton(Field& field, std::string_view buttonName) {
  return lookUps_.emplace_back(*this, field, "", buttonName);
}

std::vector<Table*> Procedure::shownBuffers(const Table& table) const {
  std::vector<Table*> shown;
  const auto add = [&](Table* each) {
    if (each && each != &table && std::ranges::find(shown, each) == shown.end()) shown.push_back(each);
  };
  add(record());
  for (const LookUp& each : lookUps_) add(each.table());
  return shown;
}

void Procedure::calendarButton(std::string_view buttonName, Field& day) {
  onAccepted(buttonName, [&day] { day = O_CALENDAR(static_cast<int>(day.integer())); });
}

void Procedure::requireRight(std::string_view buttonName, bool Rights::*right) {
  runsInBulk(buttonName);
  onAsk([this, right, &button = (*this)[buttonName]] {
    if (request() == Request::View || !(rights_.*right)) button.disable();
  });
}

Level Procedure::Init() {
  const bool vouched = std::exchange(vouchedUpdate, std::nullopt) == request();
  KPW.PROCESO = label();
  if (!mayRun(label())) return Level::Fatal;
  // The globals will hold the rights of whatever this window opens.
  rights_ = {!KPW.A_ADI.isBlank(), !KPW.A_MOD.isBlank(), !KPW.A_BOR.isBlank(), !KPW.A_VERONLY.isBlank()};
  // A window inserts, changes or deletes only with that right, its own or that of the window that opened it for
  // this; otherwise it only shows, whoever calls it.
  if (const UpdateRight* update = updateRightOf(request()); update && !(rights_.*(update->right)) && !vouched) {
    runAsView();
  }

  if (const Level prepared = prepare(); prepared != Level::Benign) return prepared;
  hideButtonsWithoutRight();
  applyControlSecurity();
  withdrawUpdates();
  return Level::Benign;
}

bool Procedure::opensToLook() const {
  return WindowManager::opensToLook() || !(rights_.add || rights_.change || rights_.remove);
}

void Procedure::bar(LiveControl& control, bool hide) {
  for (LiveControl* each : window().inOrder()) {
    const bool fillsIt = control.takesText() && each->description().isAssistant && each->parent() == control.parent();
    if (each != &control && !fillsIt) continue;
    hide ? each->hide() : each->disable();
  }
}

void Procedure::hideButtonsWithoutRight() {
  if (!hasAnyRight()) return;
  for (const BrowseClass* list : browses()) {
    for (const auto& [update, right] : kUpdates) {
      if (LiveControl* button = list->updateButton(update); button && !(rights_.*right)) button->hide();
    }
  }
}

void Procedure::applyControlSecurity() {
  const std::string application = KPW.APLICACION.text();
  if (!LEERSPR(application, label()).starts_with('1')) return;
  for (const std::string& name : window().securedNames()) {
    const std::string answer = LEERSCC(application, label(), name, KPW.GRUPO.text());
    const std::string SCCNOEJEC = substring(answer, 1, 1);
    const std::string SCCVER = upper(substring(answer, 2, 1));
    if (SCCNOEJEC == "1") bar((*this)[name], SCCVER != "D");
    if (SCCNOEJEC == "2" && request() == Request::Change && !isBlank(SCCVER)) bar((*this)[name], false);
  }
}

/// An update whose button is hidden on any list is withdrawn from every list of the window.
void Procedure::withdrawUpdates() {
  for (const auto& [update, right] : kUpdates) {
    const bool hidden = std::ranges::any_of(browses(), [update](const BrowseClass* list) {
      return list->updateButton(update) && list->updateButton(update)->isHidden();
    });
    for (BrowseClass* list : browses()) {
      if ((hidden || !(rights_.*right)) && list->hasForm()) list->withoutPopup();
      if (hidden) list->withdraw(update);
    }
  }
}

void Procedure::showHelp() {
  std::string topic = label();
  std::ranges::replace(topic, ':', '_');
  addHelp(topic, help_);
  const std::string& title = window().title();
  O_TRAERTF(topic, KPW.APLICACION.text(), kLibrary, isBlank(title) ? label() : title, keys());
}

void Procedure::defineSecurity() {
  const std::string caption = upper(kLibrary) + " VERSION " + KPW.CNFOPCION.text();
  KPW.PROCESO = label();
  if (!mayRun(kSecurityDefinition)) {
    message("Solo un administrador puede definir la seguridad.", caption, MessageIcon::Information);
    return;
  }
  const std::string question = "Define Seguridad en Qarn1\n para el Procedimiento :\n ? " + label();
  if (ask(question, caption, {Answer::Yes, Answer::Cancel}, Answer::Cancel, MessageIcon::Information) != Answer::Yes) {
    return;
  }
  KPW045(window().securedNames(), securedFields_);
}

}  // namespace qarn1
