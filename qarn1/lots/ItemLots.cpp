/*
 * Builds the list of an item's lots and works out the stock of one link. browseItemLots gives the
 * list its order by lot number; orderByExpiryOnTabChange then adds the order by date, so it must
 * come second for kByLot and kByExpiry to name the right ones.
 */
#include "qarn1/lots/ItemLots.h"

#include "platform/values/Calendar.h"
#include "suite/business/Stock.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Lots.h"

namespace qarn1 {
namespace {

constexpr int kByLot = 1;
constexpr int kByExpiry = 2;

}  // namespace

BrowseClass& browseItemLots(Procedure& window, std::string_view locatorName, Join lots) {
  BrowseClass& links = window.browse("?Browse:1", ARTL).order(ARTL.ARTLLLAVE, locatorName).relatedTo(ART).selects();
  links.view().join(LIV.LIVLLAVE, {&ARTL.COMPANIA, &ARTL.BODEGA, &ARTL.LOTENROINTERNO}, lots);
  return links;
}

void orderByExpiryOnTabChange(Procedure& window, BrowseClass& links) {
  links.order({&LIV.FECHAVENCMTO});
  window.onAccepted("?CurrentTab", [&window, &links, shownTab = 1]() mutable {
    const int chosenTab = window["?CurrentTab"].choice();
    // The exchange stores the new tab and yields the old. From 1, choosing 2 sorts, choosing 2
    // again does nothing, and going back to 1 sorts by date once more.
    if (std::exchange(shownTab, chosenTab) == chosenTab) return;
    GLO.FILTRADO = LIV.FECHAVENCMTO.name();
    links.SetSort(kByExpiry);
    links.Reset();
  });
  // The locator still finds its lot then: it seeks by number, and the list is shown by date around the row found.
  window.onAccepted("?ARTL:LOTENROINTERNO", [&links, &locator = window["?ARTL:LOTENROINTERNO"]] {
    if (links.isLocatedBy(locator)) return;
    links.SetSort(kByLot);
    links.TakeAccepted(locator);
    links.SetSort(kByExpiry);
    links.Reset();
  });
}

double linkStock(const Value& year, const Value& month) {
  // Cleared first, so that VEREXIST gets the lot and nothing left from an earlier call.
  PCTO.clear();
  PCTO.LOTENROINTERNO = ARTL.LOTENROINTERNO;
  return VEREXIST(GLO.BODEGA, ARTL.ARTICULO, year, month, PCTO);
}

double linkStockToday() {
  const int date = today();
  return linkStock(yearOf(date), monthOf(date));
}

}  // namespace qarn1
