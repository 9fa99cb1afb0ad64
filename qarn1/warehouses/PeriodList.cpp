/*
 * Supplies what the period windows have in common: the columns, the two tabs with their locators,
 * a complete selection window and the browse behind it. The control names given in the layout are
 * the ones browsePeriods() binds to, so they must change together.
 */
#include "qarn1/warehouses/PeriodList.h"

#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

Columns periodColumns() {
  return {
      column("Año", CAI.ANO, "@s4"),
      column("Mes", CAI.MES, "@s2"),
      column("Descripción", CAI.DESCRIPCION, "@s15"),
      column("Fecha Inicial", CAI.F_INI, "@d6."),
      column(" Fecha Final", CAI.F_FIN, "@d6."),
      column("Estado", CAI.ESTADO, "@s1"),
  };
}

// The tabs hold nothing but the locators. The list is added to the sheet after them, not inside
// either, and so serves both.
Control periodSheet(Control list, Controls besideYear) {
  // The year's locator is put first; the caller's controls follow it on the same line.
  besideYear.insert(besideYear.begin(), locator(CAI.ANO, "@s4").prompt("&Año :").hint("Año de proceso"));
  const Control byDescription =
      locator(CAI.DESCRIPCION, "@s15").prompt("Descripcion:").hint("Descripción Calendario Contable");
  const Controls page = {
      tab("?TAB1", "Calendario", {line(std::move(besideYear))}),
      tab("?TAB2", "Por Descripcion", {byDescription}),
      std::move(list),
  };
  return sheet("?CURRENTTAB", page);
}

Window periodSelection(std::string title, std::string companyHeading, std::string warehouseHeading,
                       Controls besideYear) {
  // A copy of the shared columns, with company and warehouse added at the end under the caller's
  // headings.
  Columns columns = periodColumns();
  columns.push_back(column(std::move(companyHeading), CAI.COMPANIA, "@s2"));
  columns.push_back(column(std::move(warehouseHeading), CAI.BODEGA, "@s2"));
  const Control periods = periodSheet(browseList("?BROWSE:1", columns), std::move(besideYear));
  return window(std::move(title), {periods, closeButtons({selectButton()})})
      .order({"?BROWSE:1", "?Select:2", "?CURRENTTAB", "?CAI:ANO", "?CAI:DESCRIPCION", "?Close", "?Help"});
}

BrowseClass& browsePeriods(Procedure& window) {
  // The orders follow the tabs: year first, description second.
  return window.browse("?BROWSE:1", CAI)
      .order(CAI.CAILLAVE, "?CAI:ANO")
      .order(CAI.CAILLAVE1, "?CAI:DESCRIPCION")
      .range(inCurrentWarehouse(CAI))
      .selects();
}

}  // namespace qarn1
