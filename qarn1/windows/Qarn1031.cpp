/*
 * Builds the currency list with two tabs, by code and by description. Each tab has its own
 * locator, while the list and its update buttons stand beside the tabs and so serve both.
 */
#include "qarn1/prices/Windows.h"

namespace qarn1 {

/// The list of currencies.
Window Qarn1031() {
  const Controls page = {
      tab("?TAB1", "Por Moneda", {locator(MND.MONEDA, "@s3").prompt("Moneda:")}),
      tab("?TAB2", "Por Descripción :", {locator(MND.DESCRIPCION, "@s20").prompt("Descripción :")}),
      browseList("?Browse:1", {column("Moneda", MND.MONEDA, "@s3"), column("Descripción", MND.DESCRIPCION, "@s20")}),
      updateButtons(),
  };
  return window("Monedas", {sheet("?CURRENTTAB", page), closeButtons()})
      .order({"?Browse:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CURRENTTAB", "?MND:MONEDA",
              "?MND:DESCRIPCION", "?Close", "?Help"});
}

}  // namespace qarn1
