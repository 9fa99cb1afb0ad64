#include "qarn1/frame/LookUp.h"

#include "qarn1/frame/KeptBuffers.h"
#include "qarn1/frame/Procedure.h"
#include "qarn1/frame/Scope.h"

namespace qarn1 {

LookUp::LookUp(Procedure& window, Field& field, std::string_view entryName, std::string_view buttonName)
    : window_(window), field_(field) {
  if (!entryName.empty()) {
    entry_ = &window[entryName];
    window.onAccepted(entryName, [this] { takeEntry(*entry_); });
  }
  if (!buttonName.empty()) {
    button_ = &window[buttonName];
    window.onAccepted(buttonName, [this] { takeButton(); });
  }
}

LookUp& LookUp::in(const Key& key, Field& code, std::vector<RangeTerm> others) {
  key_ = &key;
  code_ = &code;
  others_ = std::move(others);
  return *this;
}

LookUp& LookUp::pickWith(WindowProcedure picker) {
  picker_ = picker;
  direct_ = false;
  return *this;
}

LookUp& LookUp::pickDirectlyWith(WindowProcedure picker) {
  picker_ = picker;
  direct_ = true;
  return *this;
}

LookUp& LookUp::before(Action action) {
  before_ = std::move(action);
  return *this;
}

LookUp& LookUp::onFound(Action action) {
  found_ = std::move(action);
  return *this;
}

LookUp& LookUp::lenient() {
  lenient_ = true;
  return *this;
}

LookUp& LookUp::blankWhenUnknown() {
  blankWhenUnknown_ = true;
  return *this;
}

LookUp& LookUp::onPicked(Action action) {
  picked_ = std::move(action);
  return *this;
}

void LookUp::prime() {
  if (before_) before_();
  earlier_ = key_->table().snapshot();
  const Value typed = field_;  // the entry may show the very field that is about to be cleared
  for (Field* field : key_->fields()) field->clear();
  primeScope(key_->table());
  for (const RangeTerm& term : others_) key_->table().takeStored(*term.field, term.value().value);
  *code_ = typed;
}

Response LookUp::runPicker() {
  const KeptBuffers shown(window_.shownBuffers(key_->table()));
  return direct_ ? call(picker_, Request::Select) : window_.Run(picker_, Request::Select);
}

bool LookUp::pick() {
  const OpeningAt atTheCode(*code_);
  const Response answer = runPicker();
  if (answer != Response::Completed) {
    // Or whoever shows the buffer would go on with a row that was only passed over, or with a code that has no row.
    key_->table().restore(earlier_);
    return false;
  }
  field_ = *code_;
  if (picked_) picked_();
  goOn();
  return true;
}

/// Left on the button, the cursor would take the next text nowhere, and Enter would open the picker again.
void LookUp::goOn() {
  const LiveControl* last = button_ ? button_ : entry_;
  if (entry_ && button_ && window_.window().nextStop(button_) == entry_) last = entry_;
  if (LiveControl* next = last ? window_.window().nextStop(last) : nullptr) window_.select(next->name());
}

void LookUp::takeEntry(const LiveControl& entry) {
  if (!field_.isBlank() || entry.isRequired()) {
    prime();
    const Level fetched = Access(key_->table()).TryFetch(*key_);
    if (fetched == Level::Fatal) return window_.refuse();
    if (fetched != Level::Benign && !pick()) {
      if (blankWhenUnknown_) key_->table().clear();
      return lenient_ ? window_.refuseOnce() : window_.refuse();
    }
    if (found_) found_();
  } else if (blankWhenUnknown_) {
    key_->table().clear();  // the name beside a code that was erased
  }
  window_.Reset();
}

void LookUp::takeButton() {
  prime();
  if (pick() && found_) found_();
  window_.Reset();
}

}  // namespace qarn1
