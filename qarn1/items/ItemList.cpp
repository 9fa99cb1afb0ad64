/*
 * Builds the parts that item lists share: tabs with locators, columns, the item browse and its
 * child browse of balances. An ItemOrder ties a tab to a key, through tabOf for the window and
 * keyOf for the browse. Since the list's order follows the tabs, itemTabs and browseItems need the
 * same orders in the same sequence. The Field arguments are kept by reference and rewritten for
 * each row, so they must outlive the browse.
 */
#include "qarn1/items/ItemList.h"

#include "qarn1/frame/Scope.h"
#include "suite/dictionary/Lots.h"

namespace qarn1 {
namespace {

// Code falls to the default. A new order needs a case here and in tabOf, or it silently acts as
// the code order.
const Key& keyOf(ItemOrder order) {
  switch (order) {
    case ItemOrder::Description:
      return ART.ARTLLAVE5;
    case ItemOrder::Presentation:
      return ART.ARTLLAVE8;
    case ItemOrder::AlternateDescription:
      return ART.ARTLLAVE4;
    case ItemOrder::AlternateId:
      return ART.ARTLLAVE3;
    default:
      return ART.ARTLLAVE;
  }
}

struct LocatorTab {
  std::string title;
  Control locator;
};

LocatorTab tabOf(ItemOrder order, ItemWording wording) {
  const bool master = wording == ItemWording::Master;
  switch (order) {
    case ItemOrder::Description:
      return {"Por Descripción",
              locator(ART.DESCRIPCION, "@s60").prompt("&Descripción:").hint("Descripción del Articulo")};
    case ItemOrder::Presentation:
      return {"Por Presentacion", locator(ART.PRESENTACION, "@s80").prompt("Presentacion :")};
    case ItemOrder::AlternateDescription:
      return {"Por Descripcion Alterna", locator(ART.DESCALTERNA, "@s80").prompt("Descripcion Alterna :")};
    case ItemOrder::AlternateId: {
      const std::string words = master ? "Identificacion Alterna" : "Id. Alterna";
      return {"Por " + words, locator(ART.IDALTERNA, "@s20").prompt(words + " :")};
    }
    default:
      return {master ? "Por Artículo" : "Por Articulo",
              locator(ART.ARTICULO, "@s16").prompt(master ? "&Artículo:" : "&Articulo :").hint("Código del Articulo")};
  }
}

}  // namespace

// The words are literals, so the view stays valid. The longest has 10 characters, which the
// callers' field must be able to hold.
std::string_view itemKindWord(const Value& kind) {
  return kind == "U" ? "Unico" : kind == "C" ? "Compuesto" : "Indefinido";
}

ItemOrders mainItemOrders() { return {ItemOrder::Code, ItemOrder::Description}; }

ItemOrders allItemOrders() {
  return {ItemOrder::Code, ItemOrder::Description, ItemOrder::Presentation, ItemOrder::AlternateDescription,
          ItemOrder::AlternateId};
}

Controls itemTabs(const ItemOrders& orders, ItemWording wording, Controls onFirstTab) {
  Controls tabs;
  for (const ItemOrder order : orders) {
    auto [title, content] = tabOf(order, wording);
    // Only the first tab gets the extra controls: with one control X, its content becomes a line
    // of locator, spring and X.
    if (tabs.empty() && !onFirstTab.empty()) {
      onFirstTab.insert(onFirstTab.begin(), {content, spring()});
      content = line(onFirstTab);
    }
    // The size is read before the tab is added, so the first is "?TAB:1".
    tabs.push_back(tab("?TAB:" + std::to_string(tabs.size() + 1), title, {content}));
  }
  return tabs;
}

Column alternateDescriptionColumn() { return column("Descripcion", ART.DESCALTERNA, "@s80").under("ALTERNAS"); }
Column alternateIdColumn() { return column("Identificacion", ART.IDALTERNA, "@s20").under("ALTERNAS"); }
Column lastTransactionColumn() { return column("Fecha de Ultima Transaccion", ART.F_ULTTRANS, "@d6."); }

BrowseClass& browseItems(Procedure& window, const ItemOrders& orders, Field& kindWord,
                         BrowseClass::Action computeMore) {
  BrowseClass& items = window.browse("?BROWSE:1", ART).range(inCurrentWarehouse(ART)).selects();
  for (const ItemOrder order : orders) {
    const Key& key = keyOf(order);
    // The order is tied to the entry named after the key's last field: if that is ART:ARTICULO,
    // the entry is "?ART:ARTICULO".
    items.order(key, "?" + key.fields().back()->name());
  }
  return items.onSetQueueRecord([&kindWord, computeMore = std::move(computeMore)] {
    kindWord = itemKindWord(ART.TIPO);
    // Runs after the kind word is set, and is skipped when the caller gave no action.
    if (computeMore) computeMore();
  });
}

BrowseClass& browseBalances(Procedure& window, BrowseClass& items, Field& stock) {
  return window.browse("?LIST", SAI).order(SAI.SAILLAVE1).childOf(items).onSetQueueRecord([&stock] {
    // The balance row keeps the opening quantity apart from the month's own: 100 and -30 give a
    // stock of 70.
    stock = SAI.Q_INICIAL.number() + SAI.EXIST.number();
  });
}

}  // namespace qarn1
