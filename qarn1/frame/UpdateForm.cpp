#include "qarn1/frame/UpdateForm.h"

#include <algorithm>
#include <map>

#include "platform/classes/Attempt.h"
#include "platform/classes/RelationManager.h"
#include "qarn1/frame/Scope.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {
namespace {

/// The record that each form last saved on this thread, by the form's label.
thread_local std::map<std::string, Row> history;

/// The switches of the security answers count as numbers, so a blank or a letter is 0.
int switchAt(const std::string& answer, int position) {
  return static_cast<int>(toNumber(substring(answer, position, 1)));
}

/// How a user knows the record: its identifying fields, but for the company and the warehouse.
std::vector<const Field*> codeFieldsOf(const Table& table) {
  const std::vector<Field*>& identity = table.identity().fields();
  std::vector<const Field*> codes;
  for (const Field* field : identity) {
    const bool isScope = field->label() == "COMPANIA" || (field->label() == "BODEGA" && field != identity.back());
    if (!isScope) codes.push_back(field);
  }
  return codes;
}

std::string codesOf(const Table& table) {
  std::string codes;
  for (const Field* field : codeFieldsOf(table)) {
    if (!field->isBlank()) codes += (codes.empty() ? "" : " - ") + field->text();
  }
  return codes;
}

}  // namespace

ModeTexts titled(const std::string& text) { return {.insert = text, .change = text, .asTitle = true, .view = text}; }

UpdateForm::UpdateForm(std::string_view name, Window structure, Table& table, ModeTexts texts)
    : Procedure(name, std::move(structure)), table_(table), texts_(std::move(texts)), found_(table.snapshot()) {
  onKey("Ctrl+'", [this] { RestoreField(); });
}

bool UpdateForm::holdsChanges() {
  if (!shown_) shown_ = table_.snapshot();
  return hasPendingEdits() || table_.snapshot() != *shown_;
}

void UpdateForm::primesScope() {
  onPrimeFields([this] { primeScope(table_); });
}

Level UpdateForm::prepare() {
  if (request() == Request::Insert) PrimeFields();
  if (request() == Request::Change || request() == Request::Delete) readStored();
  if (request() == Request::Delete) {
    DeleteAction();
    return Level::Notify;
  }
  showMode();
  return applyFieldSecurity();
}

void UpdateForm::PrimeFields() {
  // A list primes the buffer itself. Any other caller may have left it on the last row that was read, or written over
  // that row: the new one keeps what was written, but not that row's internal number.
  // A key that the list copied from its parent's row stays as that row stores it.
  const Row filled = table_.snapshot();
  const Row lastRead = table_.lastRead();
  std::vector<std::optional<Value>> taken;
  for (const Field* field : table_.fields()) taken.push_back(table_.takenOf(*field));
  Access(table_).PrimeRecord();
  if (filled != lastRead) {
    for (std::size_t index = 0; index < filled.size(); ++index) {
      Field* const field = table_.fields()[index];
      const Value& given = filled[index];
      const bool isTakenNumber =
          !lastRead.empty() && given == lastRead[index] && std::ranges::count(table_.autoNumbers(), field) > 0;
      if (given.isBlank() || isTakenNumber) continue;
      if (taken[index]) {
        table_.takeStored(*field, *taken[index]);
      } else {
        *field = given;
      }
    }
  }
  for (const Action& prime : primes_) prime();
  storeWhatChoicesShow();
}

/// A box that is not ticked stores its unticked value, and a list that shows one of its entries stores that entry's
/// value, so that a new record saves what its form shows even where nothing was touched.
void UpdateForm::storeWhatChoicesShow() {
  for (LiveControl* control : window().inOrder()) {
    const Field* const field = control->field();
    if (!field || field->owner() != &table_ || control->description().isLocator) continue;
    if (control->kind() == ControlKind::Check && !control->isChecked() && !blankBoxes_) {
      control->setValue(field->converted(control->description().uncheckedValue));
    } else if (control->kind() == ControlKind::DropList || control->kind() == ControlKind::Option) {
      if (const int shown = control->choice(); shown > 0) control->choose(shown);
    }
  }
}

/// A list has just read the row. Any other caller may have filled the buffer by hand.
void UpdateForm::readStored() {
  // The row as stored, which may hold what a field cannot: blanks after a code, or bytes that are no text. Its key is
  // then kept as it is stored, so that the row is found again.
  const Row& stored = table_.lastRead();
  const auto asHeld = [&] {
    for (std::size_t index = 0; index < stored.size(); ++index) {
      if (table_.fields()[index]->converted(stored[index]) != found_[index]) return false;
    }
    return true;
  };
  if (found_ != stored && (stored.size() != found_.size() || !asHeld())) {
    table_.lastRead() = View(table_).reread(found_).value_or(found_);
  }
  stored_ = table_.lastRead();
}

void UpdateForm::DeleteAction() {
  const std::string question =
      "¿Desea borrar este registro?\n\n" + std::string(table_.title()) + ": " + codesOf(table_);
  if (ask(question, "Confirmar borrado", {Answer::Yes, Answer::No}, Answer::No) != Answer::Yes) return;
  // The form never shows: a refusal is reported under the window that the user is working in.
  errorsInForce().SetProcedureName(callerLabel(), callerWindow());
  completed_ = writeWholly([this] { return Relate(table_).Delete() == Level::Benign; });
  errorsInForce().SetProcedureName(label(), &window());
  if (completed_) close(Response::Completed);
}

void UpdateForm::showMode() {
  std::string text;
  if (request() == Request::Insert) text = texts_.insert;
  if (request() == Request::Change) text = texts_.change;
  if (request() == Request::View) text = texts_.view;
  if (!texts_.asTitle) {
    window().setStatus(text);
  } else if (!text.empty()) {
    window().setTitle(text);
  }

  if (isUpdating()) return;
  for (LiveControl* control : window().inOrder()) {
    if (control->field()) control->setReadOnly();
  }
}

Level UpdateForm::applyFieldSecurity() {
  for (const std::string& name : securedNames_.value_or(window().securedNames())) {
    const Field* field = (*this)[name].field();
    if (securedNames_ || (field && field->owner() == &table_)) securedFields_.push_back({name, tableWord_});
  }
  if (securedNames_ && securedNames_->empty()) return Level::Benign;

  const std::string switches = LEERSFL(tableWord_, 0);
  const int SFLSEGC = switchAt(switches, 19);
  const int SFLSEGU = switchAt(switches, 20);
  const int SFLSEGT = switchAt(switches, 21);
  if (SFLSEGT == 1) return Level::Program;
  if (SFLSEGC != 1) return Level::Benign;

  enum Position { SFCNC = 21, SFCNR, SFCSR, SFCNV, SFCNM };
  const std::string group = SFLSEGU == 0 ? "" : KPW.GRUPO.text();
  for (const SecuredField& secured : securedFields_) {
    LiveControl& entry = (*this)[secured.NOMBRECAMPO];
    const std::string answer = LEERSFC(tableWord_, secured.NOMBRECAMPO, group);
    const auto isSet = [&](Position position) { return switchAt(answer, position) == 1; };
    if (const std::string SFCPROMPT = clip(substring(answer, 1, 20)); !SFCPROMPT.empty()) entry.setPrompt(SFCPROMPT);
    if (request() == Request::Change && isSet(SFCNM)) bar(entry, false);
    if (isSet(SFCNV) || isSet(SFCNC)) {
      bar(entry, isSet(SFCNV));
    } else if (isSet(SFCNR) || isSet(SFCSR)) {
      entry.require(!isSet(SFCNR));
    }
  }
  return Level::Benign;
}

void UpdateForm::TakeAccepted(LiveControl& control) {
  Procedure::TakeAccepted(control);
  if (wasRefused() || !equalsIgnoringCase(control.name(), "?OK")) return;
  isUpdating() ? TakeCompleted() : close(Response::Cancelled);
}

void UpdateForm::TakeCompleted() {
  if (!acceptAll()) return;
  for (const Action& completion : completions_) {
    completion();
    if (wasRefused()) return;
  }
  if (LiveControl* const blank = blankCode()) return refuseBlank(*blank);
  std::optional<TableError> refusal;  // of the record itself, rather than of what is written along with it
  completed_ = writeWholly([this, &refusal] {
    ErrorStatusClass::ofThisThread().clearError();
    const bool saved = save_ ? save_() : Save();
    if (!saved) refusal = lastError();
    return saved;
  });
  if (!completed_) return selectRefused(refusal.value_or(TableError{}));
  history[label()] = table_.snapshot();
  close(Response::Completed);
}

/// A record is known by its codes, and one without them is wrong data: the entry of a text code that identifies the
/// record may not be left blank, once the form's own checks have spoken. A row stored with a blank code, as other
/// programs leave them, may still be changed; emptying a code is refused. Numbers that the table gives itself are not
/// typed, and a number may well be 0.
LiveControl* UpdateForm::blankCode() {
  const std::vector<const Field*> codes = codeFieldsOf(table_);
  for (LiveControl* control : window().inOrder()) {
    const Field* const field = control->field();
    if (!field || !field->isText() || !field->isBlank() || std::ranges::count(codes, field) == 0) continue;
    if (std::ranges::count(table_.autoNumbers(), field) > 0) continue;
    if (!control->takesText() || !control->isUsable() || control->isReadOnly()) continue;
    const std::size_t index = table_.indexOf(*field);
    const bool wasBlank = request() == Request::Change && index < stored_.size() && stored_[index].isBlank();
    if (!wasBlank) return control;
  }
  return nullptr;
}

/// After a save that the database refused, the cursor goes to the entry that holds the cause: a code that another row
/// has already, or a code that other rows use and that may not change. The first such entry that the clerk changed is
/// meant, or else the first of them: on a new record, a code primed from the list and left as it was is not.
void UpdateForm::selectRefused(const TableError& refusal) {
  std::vector<const Field*> causes;
  if (refusal.is(Failure::Duplicate)) {
    for (const Key* key : table_.keys()) {
      if (key->isUnique()) causes.insert(causes.end(), key->fields().begin(), key->fields().end());
    }
  } else if (refusal.is(Failure::InUse)) {
    for (const Relation& relation : table_.relations()) {
      for (const Relation::Link& link : relation.links) causes.push_back(&table_.column(link.parent));
    }
  }
  const Row before = request() == Request::Insert ? shown_.value_or(Row{}) : stored_;
  const auto isChanged = [this, &before](const Field& field) {
    const std::size_t index = table_.indexOf(field);
    return index >= before.size() || field.converted(before[index]) != field.value();
  };
  LiveControl* chosen = nullptr;
  for (LiveControl* control : window().inOrder()) {
    const Field* field = control->field();
    if (!field || std::ranges::count(causes, field) == 0 || !control->takesText() || !control->isUsable() ||
        control->isReadOnly()) {
      continue;
    }
    if (isChanged(*field)) return select(control->name());
    if (!chosen) chosen = control;
  }
  if (chosen) select(chosen->name());
}

bool UpdateForm::Save() {
  if (request() == Request::Insert) return Access(table_).Insert() == Level::Benign;
  Access(table_).setLastRead(stored_);
  return Relate(table_).Update() == Level::Benign;
}

/// Writes the record, and then what the caller writes along with it, in one transaction: both or neither. When either
/// fails, the failure has been reported and the buffer is as it was.
bool UpdateForm::writeWholly(const std::function<bool()>& write) {
  if (!along_) return write();
  const Row buffer = table_.snapshot();
  const Row lastRead = table_.lastRead();
  bool written = false;
  try {
    Transaction transaction;
    written = write() && along_(request());
    written ? transaction.commit() : transaction.rollBack();
  } catch (const DatabaseError& error) {
    failWith(error);
    reportError(lastError().description());
    written = false;
  }
  if (!written) {
    table_.restore(buffer);
    table_.lastRead() = lastRead;
  }
  return written;
}

/// The history key: the focused control gets what its field held in the last record saved.
void UpdateForm::RestoreField() {
  LiveControl* const control = window().focus();
  const auto last = history.find(label());
  if (!control || control->isReadOnly() || last == history.end()) return;
  if (!control->field() || control->field()->owner() != &table_) return;
  control->setValue(last->second[table_.indexOf(*control->field())]);
  markEdited(*control);
}

void UpdateForm::Kill() {
  if (!completed_) table_.restore(found_);
  Procedure::Kill();
}

}  // namespace qarn1
