/*
 * Builds the controls of a report's bands: the free functions make a control of one kind at a
 * place, and the chained setters then name it or change its font.
 */
#include "platform/window/Report.h"

#include "platform/values/Picture.h"

namespace qarn1 {
namespace {

// In thousandths of an inch, so about six lines to the inch.
constexpr int kLineHeight = 167;

BandControl make(PageItem::Kind kind, Area area, std::string text = {}) {
  BandControl control;
  control.item = {kind, area, std::move(text), {}};
  return control;
}

}  // namespace

// Like the other setters, returns the same object; chained on a temporary, the result must be
// copied within that statement.
BandControl& BandControl::named(std::string controlName) {
  name = std::move(controlName);
  return *this;
}

BandControl& BandControl::points(int size) {
  item.font.points = size;
  return *this;
}

BandControl& BandControl::bold() {
  item.font.bold = true;
  return *this;
}

BandControl& BandControl::italic() {
  item.font.italic = true;
  return *this;
}

BandControl& BandControl::underlined() {
  item.font.underlined = true;
  return *this;
}

BandControl textAt(int x, int y, int width, std::string text) {
  return make(PageItem::Kind::Text, {x, y, width, kLineHeight}, std::move(text));
}

BandControl fieldAt(int x, int y, int width, const Field& field, std::string picture) {
  BandControl control = textAt(x, y, width, {});
  // Numbers are never cut short, as text may be. The picture is examined before it is moved away
  // below.
  if (Picture(picture).isNumeric()) control.item.kind = PageItem::Kind::Number;
  // Only the address is kept, so the field must outlive the control.
  control.field = &field;
  control.picture = std::move(picture);
  return control;
}

BandControl pageNumberAt(int x, int y, int width, std::string words) {
  BandControl control = textAt(x, y, width, std::move(words));
  control.isPageNumber = true;
  return control;
}

BandControl ruleAt(int x, int y, int width) { return make(PageItem::Kind::Rule, {x, y, width, 0}); }
BandControl imageAt(Area area, std::string file) { return make(PageItem::Kind::Image, area, std::move(file)); }

}  // namespace qarn1
