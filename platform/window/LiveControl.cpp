/*
 * Holds the running state of one described control: what is typed, what is stored, and whether it
 * can be used. Typed text waits in typed_ until storeTyped parses and checks it and hands it to
 * setValue, which writes the field, or a value of its own for a locator. Reading goes the other
 * way, from value() through choice() or the picture into the snapshot that state() returns. The
 * description and the parent are kept as pointers and must outlive this object.
 */
#include "platform/window/LiveControl.h"

#include <algorithm>

namespace qarn1 {
namespace {

/// A locator takes and shows the whole of what its field holds, whatever the width of its picture, which then only
/// sizes it: a code cut short there would locate another row, and Del or Enter would act on that one.
Picture pictureOf(const Control& description) {
  // The picture is widened only for a text locator narrower than its field: "@s10" over a field of
  // width 20 becomes "@s20".
  const Picture picture(description.picture);
  const Field* field = description.field;
  if (description.isLocator && picture.isText() && field && field->isText() && picture.width() < field->width()) {
    return Picture("@s" + std::to_string(field->width()));
  }
  return description.takesNegative ? picture.allowingNegative() : picture;
}

}  // namespace

// A kind other than the description's own means that this is the prompt beside the described
// control. It then shows the prompt text and is not disabled with the control, but it is hidden
// with it.
LiveControl::LiveControl(const Control& description, ControlKind kind, int id, std::string name, LiveControl* parent)
    : description_(&description),
      kind_(kind),
      id_(id),
      name_(std::move(name)),
      parent_(parent),
      caption_(kind == description.kind ? description.text : description.promptText),
      picture_(pictureOf(description)),
      hidden_(description.isHidden),
      disabled_(description.isDisabled && kind == description.kind),
      required_(description.isRequired),
      readOnly_(description.isReadOnly) {}

bool LiveControl::takesText() const {
  return kind_ == ControlKind::Entry || kind_ == ControlKind::Spin || kind_ == ControlKind::TextBox;
}

void LiveControl::hide(bool hidden) {
  hidden_ = hidden;
  if (prompt_) prompt_->hidden_ = hidden;
}

void LiveControl::setPrompt(std::string caption) {
  if (prompt_) prompt_->setText(std::move(caption));
}

// Hiding or disabling a container takes everything inside it out of use, as each parent is asked
// in turn.
bool LiveControl::isUsable() const { return !hidden_ && !disabled_ && (!parent_ || parent_->isUsable()); }

// Differs from isUsable in that each tab on the way up must also be the current one of its sheet.
bool LiveControl::isReachable() const {
  for (const LiveControl* each = this; each->parent_; each = each->parent_) {
    if (each->kind_ == ControlKind::Tab && each->position_ != each->parent_->currentTab_) return false;
  }
  return isUsable();
}

Value LiveControl::value() const {
  if (description_->isLocator) return locatorValue_;
  return field() ? field()->value() : Value();
}

void LiveControl::setValue(const Value& value) {
  // Whatever was typed is dropped, or state() would go on showing it in place of the new value.
  typed_.reset();
  if (description_->isLocator) {
    locatorValue_ = field()->converted(value);
  } else {
    *field() = value;
  }
}

// The position in this list plus 1 is the choice number used by choice() and choose(). For a sheet
// only the count matters, as its tabs store nothing.
std::vector<std::string> LiveControl::choiceValues() const {
  std::vector<std::string> values;
  for (const Choice& each : description_->choices) values.push_back(each.value);
  for (const Control& child : description_->children) {
    if (child.kind == ControlKind::Radio || child.kind == ControlKind::Tab) values.push_back(child.checkedValue);
  }
  return values;
}

int LiveControl::choiceCount() const { return static_cast<int>(choiceValues().size()); }

int LiveControl::choice() const {
  if (kind_ == ControlKind::Sheet) return currentTab_;
  const std::vector<std::string> values = choiceValues();
  const std::string held = value().text();
  // Each listed value is put through the field first, so that it is compared in the form the field
  // would hold. Case is ignored, and the first match wins.
  const auto match = std::ranges::find_if(
      values, [&](const std::string& each) { return equalsIgnoringCase(field()->converted(each).text(), held); });
  // The default fallback of -1 gives 0, for no choice; otherwise(2) is kept as 1 and gives 2.
  return 1 + (match == values.end() ? description_->fallbackChoice : static_cast<int>(match - values.begin()));
}

void LiveControl::choose(int choice) {
  // A number outside the list changes nothing.
  if (choice < 1 || choice > choiceCount()) return;
  if (kind_ == ControlKind::Sheet) {
    currentTab_ = choice;
  } else {
    setValue(choiceValues()[choice - 1]);
  }
}

bool LiveControl::isChecked() const { return value() == field()->converted(description_->checkedValue); }

void LiveControl::type(std::string text) {
  // Outside a text box the text is kept on one line, whatever breaks came with it.
  typed_ = kind_ == ControlKind::TextBox ? std::move(text) : withoutLineBreaks(text);
}

// True when nothing is typed or the text was stored. On false the typed text stays, and neither
// the field nor the locator's value has changed.
bool LiveControl::storeTyped() {
  if (!typed_) return true;
  const std::optional<Value> parsed = kind_ == ControlKind::TextBox ? Value(*typed_) : picture_.parse(*typed_);
  if (!parsed) return false;
  // The checks below are for fields that hold no text.
  if (!field()->isText()) {
    // A number would silently become 0, or wrap round, or lose its decimals.
    const bool isWords = parsed->isText() && !parsed->isBlank() && !isNumber(parsed->textView());
    if (isWords || !field()->canHold(*parsed)) return false;
    // With decimals() at 2, a typed text with 3 decimals is refused, not rounded. Other kinds of
    // picture skip this test.
    if ((picture_.isNumeric() || picture_.isText()) && typedDecimals(*typed_) > decimals()) return false;
  }
  // Codes are texts even under a numeric picture, and "02" does not stand where "2" does.
  setValue(description_->isLocator && field()->isText() && picture_.isNumeric() ? Value(trim(*typed_)) : *parsed);
  return true;
}

int LiveControl::decimals() const {
  constexpr int kAny = 99;
  // A picture that is not numeric sets no limit of its own, and 99 stands for that.
  const int shown = picture_.isNumeric() ? picture_.places() : kAny;
  const Field* held = field();
  if (!held || held->isText() || held->type() == FieldType::Real) return shown;
  // The stricter of picture and field counts: 3 places shown over a decimal field of 2 give 2. The
  // types left here other than Decimal take none.
  return std::min(shown, held->type() == FieldType::Decimal ? held->places() : 0);
}

ControlState LiveControl::state() const {
  ControlState state;
  // The caption is the text unless a case below replaces it, as for buttons and boxes.
  state.text = caption_;
  state.visible = !hidden_;
  state.enabled = !disabled_;
  state.readOnly = readOnly_;
  state.typing = typed_.has_value();
  switch (kind_) {
    case ControlKind::Display:
    case ControlKind::Entry:
    case ControlKind::Spin:
      // Typed text is shown exactly as entered; the picture formats only a stored value.
      state.text = typed_ ? *typed_ : picture_.format(value());
      break;
    case ControlKind::TextBox:
    case ControlKind::Image:
      state.text = typed_ ? *typed_ : value().text();
      break;
    case ControlKind::Progress:
    case ControlKind::Calendar:
      state.value = static_cast<int>(value().integer());
      break;
    case ControlKind::Check:
      state.value = isChecked();
      break;
    case ControlKind::Radio:
      // A radio holds no state of its own: it is on when the option around it has its position as
      // the choice.
      state.value = parent_->choice() == position_;
      break;
    case ControlKind::Sheet:
    case ControlKind::Option:
      state.value = choice() - 1;
      break;
    case ControlKind::DropList:
      // Counted from 0 here, with -1 for no choice, while choice() counts from 1.
      state.value = choice() - 1;
      if (state.value >= 0) {
        state.text = description_->choices[state.value].text;
      } else if (description_->showsUnlisted) {
        state.text = value().text();
      }
      break;
    case ControlKind::Paper:
      state.paper = paper_;
      break;
    case ControlKind::List:
      state.list = list_;
      break;
    default:
      break;
  }
  return state;
}

}  // namespace qarn1
