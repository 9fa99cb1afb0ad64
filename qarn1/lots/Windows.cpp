/*
 * Builds the windows and the controls that the lot and balance procedures show. Small functions
 * each make one entry, display or column, and the window builders put them together with sheets,
 * lists and buttons. The control names are the link to the procedures, which find their lists,
 * look-ups and buttons by these strings, so a name changed here must change there too.
 */
#include "qarn1/lots/Windows.h"

#include "suite/dictionary/Globals.h"

// Misspelt texts, such as "Provedor" and "Resivo", are the ones that users know, and are kept.

namespace qarn1 {
namespace {

// In characters of text.
constexpr int kLotNumberRoom = 46;
constexpr int kDescriptionRoom = 60;
constexpr int kPresentationRoom = 80;

}  // namespace

// The first two orders trade places: a, b, c becomes b, a, c, so there must be at least two.
// itemBalancesWindow makes its tabs from this list, and SlcARTSAI and SlcARTSAIg hand the same one
// to browseItems; changing only one side would pair a tab with another tab's order.
ItemOrders descriptionFirst() {
  ItemOrders orders = allItemOrders();
  std::swap(orders[0], orders[1]);
  return orders;
}

Window balancesWindow(std::string title, Controls tabs, Columns itemColumns, std::string balancesTitle,
                      Columns balanceColumns) {
  // The item list joins the sheet after the tabs and beside them, not inside one, so it serves
  // whichever tab is chosen.
  tabs.push_back(browseList("?BROWSE:1", std::move(itemColumns)).size(0, 10));
  const Control balances =
      tab("?TAB3", std::move(balancesTitle),
          {display(GLO.BODEGA, "@s2").prompt("Bodega :"), browseList("?LIST", std::move(balanceColumns)).size(0, 8)});
  return window(std::move(title),
                {sheet("?CURRENTTAB", std::move(tabs)), sheet("?SHEET2", {balances}), closeButtons({selectButton()})});
}

// The stock column shows the caller's field, which is not part of SAI: the total has to be worked
// out for each row, as SlcARTSAI does when it validates one.
Window itemBalancesWindow(Columns itemColumns, Field& stock, const std::string& costPicture, Controls buttons) {
  const Columns balanceColumns = {
      column("Año", SAI.ANO, "@N04"),
      column("Mes", SAI.MES, "@n02"),
      column("Cantidad Inicial", SAI.Q_INICIAL, "@n-12.2"),
      column("Cantidad Periodo", SAI.EXIST, "@n-12.2"),
      column("Existencia", stock, "@n-18.2"),
      column("Costo_Inicial", SAI.COSTO_I, costPicture),
      column("Costo Período", SAI.COSTO, costPicture),
      column("Centro de Costo", SAI.CCOSTO, "@s20"),
      column("Lote de Control", SAI.LOTENROINTERNO, "@s40"),
      column("Ubicacion Geografica", SAI.UBICACION, "@s20"),
      column("Area", SAI.AREA, "@s20"),
      column("Sucursal", SAI.SUC_CIA, "@s20"),
      column("Departamento", SAI.DPTO, "@s20"),
      column("Grupo", SAI.GRUPO, "@s20"),
      column("SubGrupo", SAI.SUBGRUPO, "@s20"),
  };
  std::vector<std::string> order = {"?BROWSE:1", "?Select:2",   "?SHEET2",         "?Close",
                                    "?LIST",     "?CURRENTTAB", "?ART:DESCRIPCION"};
  // The names are read here, before the buttons are moved into itemTabs below; afterwards the
  // vector could no longer be relied on.
  for (const Control& button : buttons) order.push_back(button.name);
  order.insert(order.end(), {"?ART:ARTICULO", "?ART:PRESENTACION", "?ART:DESCALTERNA", "?ART:IDALTERNA", "?Help"});
  return balancesWindow("Existencias de Artículos Por Bodega",
                        itemTabs(descriptionFirst(), ItemWording::Master, std::move(buttons)), std::move(itemColumns),
                        "Saldos Por Articulo", balanceColumns)
      .order(std::move(order));
}

// The caller's columns follow the three fixed ones, in the order given; an empty list leaves just
// those three.
Columns itemColumns(const Columns& more) {
  Columns columns = {
      column("Artículo", ART.ARTICULO, "@s16"),
      column("Descripción", ART.DESCRIPCION, "@s60"),
      column("Presentacion", ART.PRESENTACION, "@s40"),
  };
  columns.insert(columns.end(), more.begin(), more.end());
  return columns;
}

Control itemDescriptionDisplay() { return display(ART.DESCRIPCION, "@s60").size(kDescriptionRoom); }

Control itemPresentationDisplay() { return display(ART.PRESENTACION, "@s80").size(kPresentationRoom); }

Control asLotNumber(Control control) { return control.prompt("Lote de Control :").tip("Lote"); }

// Its digits and signs are wider than the letters that a picture's width is reckoned in.
Control lotNumberShown(Control control) { return control.size(kLotNumberRoom); }

Control lotNumberDisplay() { return lotNumberShown(display(LIV.LOTENROINTERNO, "@s40").prompt("Lote de Control :")); }

Control supplierNumberEntry() { return entry(LIV.NROLOTE, "@s20").prompt("Nro del Lote :").hint("Nro del Lote"); }

// takeSupplierAndDates ties its supplier look-up to this ?CallLookup, and its two calendars to
// ?Button4 and ?Button5 of the date entries below.
Control supplierEntry() {
  return entry(LIV.IDTERCERO, "@s20")
      .prompt("Provedor :")
      .message("Proveedor")
      .tip("Provedor")
      .withButton("?CallLookup");
}

Control receiptDateEntry() {
  return entry(LIV.FECHARECIBO, "@d6.").prompt("Fecha de Recibo :").hint("Fecha de Resivo").withButton("?Button4", "C");
}

Control expiryDateEntry() {
  return entry(LIV.FECHAVENCMTO, "@d6.")
      .prompt("Fecha Vencimiento :")
      .hint("Fecha Vencimiento")
      .withButton("?Button5", "C");
}

// takeZoneAndLocation expects ?CallLookup:2 beside the zone and ?CallLookup:3 beside the location;
// swapped, each button would pick for the other field.
Control zoneAndLocationEntries() {
  // No tips, but the status bar tells what each takes, as it does for the other entries.
  return line({entry(LIV.GRUPO, "@s12").prompt("Zona :").message("Zona").withButton("?CallLookup:2"),
               entry(LIV.SUBGRUPO, "@s12").prompt("Ubicación :").message("Ubicación").withButton("?CallLookup:3")});
}

// The caller's names go between the location's button and the expiry date: given ?SAIL:EXIST, the
// order runs ?CallLookup:3, ?SAIL:EXIST, ?LIV:FECHAVENCMTO. With none, the expiry date follows the
// button directly.
std::vector<std::string> placedLotSecurity(const std::vector<std::string>& beforeExpiry) {
  std::vector<std::string> order = {"?LIV:NROLOTE",  "?LIV:IDTERCERO", "?CallLookup",   "?LIV:FECHARECIBO",
                                    "?Button4",      "?Button5",       "?CallLookup:2", "?LIV:GRUPO",
                                    "?LIV:SUBGRUPO", "?CallLookup:3"};
  order.insert(order.end(), beforeExpiry.begin(), beforeExpiry.end());
  order.insert(order.end(), {"?LIV:FECHAVENCMTO", "?OK", "?Cancel", "?Help"});
  return order;
}

Column receiptDateColumn() { return column("Fecha de Recibo", LIV.FECHARECIBO, "@d6."); }

Column expiryDateColumn() { return column("Fecha Vencimiento", LIV.FECHAVENCMTO, "@d6."); }

Window itemLotsWindow(std::string firstTab, std::string locatorPicture, Columns columns) {
  // The number tab comes first because orderByExpiryOnTabChange takes tab 1 as the one shown at
  // the start. The second tab holds no controls of its own; the list and the update buttons stand
  // beside both tabs.
  const Controls page = {
      tab("?Tab1", std::move(firstTab),
          {lotNumberShown(asLotNumber(locator(ARTL.LOTENROINTERNO, std::move(locatorPicture))))}),
      tab("?Tab2", "Por Fecha de Vencimiento"),
      browseList("?Browse:1", std::move(columns)),
      updateButtons(),
  };
  const Control item = line({display(ART.ARTICULO, "@s16"), itemDescriptionDisplay()});
  return window("    Lotes de Articulos", {item, itemPresentationDisplay(), sheet("?CurrentTab", page), closeButtons()})
      .order({"?Browse:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CurrentTab", "?ARTL:LOTENROINTERNO",
              "?Close", "?Help"});
}

}  // namespace qarn1
