#include "qarn1/lots/LotForm.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/values/Calendar.h"
#include "qarn1/frame/Frame.h"
#include "suite/dictionary/Lots.h"
#include "suite/dictionary/Parties.h"
#include "suite/dictionary/Structure.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {
namespace {

/// More than there are elements of the structure.
constexpr int kElementsSought = 1000;

/// The elements of the structure that hold `code`, in their order.
std::vector<std::string> elementsHolding(const Value& code) {
  View values(DTS);
  values.setOrder({&DTS.CODIGO, &DTS.INDICE});
  values.setRange({{&DTS.CODIGO, DTS.CODIGO.converted(code)}});
  const std::size_t element = *values.indexOf(DTS.INDICE);
  std::vector<std::string> elements;
  for (const Row& row : values.first(kElementsSought)) elements.push_back(row[element].text());
  return elements;
}

/// The first value at or after `code` in the order of the codes, under `element` or, when that is blank, under any;
/// or past the last code the last value. Its element and its code.
std::optional<std::pair<std::string, std::string>> valueNearest(const Value& code, const std::string& element) {
  View values(DTS);
  if (element.empty()) {
    values.setOrder({&DTS.CODIGO, &DTS.INDICE});
  } else {
    values.setOrder({&DTS.INDICE, &DTS.CODIGO});
    values.setRange({{&DTS.INDICE, DTS.INDICE.converted(Value(element))}});
  }
  std::vector<Row> found = values.locate(DTS.CODIGO, DTS.CODIGO.converted(code), 1);
  if (found.empty()) found = values.last(1);
  if (found.empty()) return std::nullopt;
  return std::pair{found.front()[*values.indexOf(DTS.INDICE)].text(),
                   found.front()[*values.indexOf(DTS.CODIGO)].text()};
}

/// The element that a code typed in part points to: that of the other lots where it holds a code that begins so,
/// or else that of the nearest code that does, or else that of the other lots, or of the nearest code.
std::string elementPointedTo(const Value& code, const std::string& ofTheLots) {
  const std::string typed = DTS.CODIGO.converted(code).text();
  if (!ofTheLots.empty()) {
    const auto there = valueNearest(code, ofTheLots);
    if (there && there->second.starts_with(typed)) return ofTheLots;
  }
  const auto nearest = valueNearest(code, {});
  if (nearest && nearest->second.starts_with(typed)) return nearest->first;
  if (!ofTheLots.empty()) return ofTheLots;
  return nearest ? nearest->first : std::string();
}

/// The element under which the warehouse's lots keep this place: that of the last lot that has one.
std::string elementOfTheLots(const Field& element) {
  View lots(LIV);
  lots.setOrder({&LIV.COMPANIA, &LIV.BODEGA, &LIV.LOTENROINTERNO});
  lots.setRange({{&LIV.COMPANIA, LIV.COMPANIA.value()}, {&LIV.BODEGA, LIV.BODEGA.value()}});
  lots.setFilter(element.name());
  const std::vector<Row> last = lots.last(1);
  return last.empty() ? std::string() : last.front()[*lots.indexOf(element)].text();
}

/// No element is set aside for zones or locations: each place keeps the element of its value beside it. A code is
/// sought under the place's own element, or under the one element that holds it, which it then takes; the picker
/// opens at the code on the place's own element, or without one on the element that the code points to, so that one
/// lot placed under a wrong element does not steer the next; a blank code opens on the element of the other lots.
void takePlace(UpdateForm& form, Field& code, Field& element, std::string_view buttonName) {
  LookUp& lookUp = form.lookUp(code, buttonName);
  lookUp
      .before([&lookUp, &code, &element] {
        const std::string own = element.text();
        std::string soughtIn = own;
        std::string opensOn = own;
        if (!code.isBlank()) {
          const std::vector<std::string> holders = elementsHolding(code.value());
          if (holders.size() == 1 && holders.front() != own) soughtIn = opensOn = holders.front();
          if (holders.size() > 1 && std::ranges::find(holders, own) == holders.end()) soughtIn.clear();
        }
        if (opensOn.empty()) {
          const std::string ofTheLots = elementOfTheLots(element);
          opensOn = code.isBlank() ? ofTheLots : elementPointedTo(code.value(), ofTheLots);
        }
        lookUp.in(DTS.DTSLLAVE, DTS.CODIGO, {{DTS.INDICE, soughtIn}});
        DTR.INDICE = opensOn;
      })
      .pickWith(SLCDTR)
      .onFound([&element] { element = DTS.INDICE; });
}

/// Each of the form's supplier look-ups keeps to suppliers, and leaves the category word as it was.
void SlcPROsuppliers() {
  struct KeptWord {
    std::string word = GLO.STRING.text();
    ~KeptWord() { GLO.STRING = word; }
  } kept;
  GLO.STRING = "Proveedor";
  SlcPROcatg();
}

}  // namespace

void takeSupplierAndDates(UpdateForm& form) {
  form.lookUp(LIV.IDTERCERO, "?CallLookup").in(PRO.PROLLAVE, PRO.IDTERCERO).pickWith(SlcPROsuppliers);
  form.calendarButton("?Button4", LIV.FECHARECIBO);
  form.calendarButton("?Button5", LIV.FECHAVENCMTO);
}

void takeZoneAndLocation(UpdateForm& form) {
  takePlace(form, LIV.GRUPO, LIV.INDICEGRUPO, "?CallLookup:2");
  takePlace(form, LIV.SUBGRUPO, LIV.INDICESUBGRUPO, "?CallLookup:3");
}

void primeLotNumber() {
  const int date = today();
  LIV.LOTENROINTERNO = fmt::format("{}#{}#{}##{}#{:02}#{:02}#{}", GLO.CIAUSR.text(), GLO.IDSEDE.text(),
                                   GLO.BODEGA.text(), yearOf(date), monthOf(date), dayOf(date), timeOfDay());
}

}  // namespace qarn1
