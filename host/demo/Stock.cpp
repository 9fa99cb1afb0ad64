/*
 * Derives the stock history of the supplied items from one table, kSupplies. balanceOfDelivery
 * works out what one delivery contributes to a month; insertItemHistory adds the deliveries up per
 * item, and insertLotHistory writes them one by one per lot, so lots and totals agree because both
 * come from the same function. fillStock drives this and reads the stored items to learn which
 * have lots, so the items must exist first.
 */
#include <fmt/format.h>

#include <cmath>

#include "host/demo/Rows.h"
#include "host/demo/Subjects.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Lots.h"

namespace qarn1::demo {
namespace {

/// How an item is supplied. Its history follows from this: a delivery every few months, the last one this month,
/// each used up by a fifth a month from the month after.
struct Supply {
  const char* item;
  int delivery;
  double unitCost;
  // Left out for what has no outside supplier, which isMadeHere tests.
  const char* supplier = "";
};

constexpr Supply kSupplies[] = {
    {"MP001", 400, 38000, "P001"}, {"MP002", 200, 62000, "P001"}, {"MP003", 160, 145000, "P004"},
    {"MP004", 20, 480000, "P004"}, {"MP005", 120, 96000, "P004"}, {"MP006", 20, 210000, "P001"},
    {"MP010", 300, 4200, "P002"},  {"MP011", 300, 15500, "P002"}, {"MP012", 40, 21000, "P002"},
    {"MP013", 60, 54000, "P002"},  {"MP014", 300, 9800, "P002"},  {"MP015", 800, 5600, "P002"},
    {"MP016", 20, 88000, "P001"},  {"MP017", 1500, 300, "P002"},  {"MP018", 200, 18500, "P002"},
    {"ME001", 200, 41000},         {"ME002", 400, 14500},         {"ME003", 20000, 180},
    {"ME004", 8000, 420},          {"ME005", 8000, 95},           {"ME006", 10000, 40},
    {"ME007", 4000, 360},          {"ME008", 600, 9500},          {"ME009", 20000, 25},
    {"SE001", 120, 33500},         {"SE002", 200, 19800},         {"SE003", 400, 3900},
    {"SE004", 100, 27500},         {"PT001", 3000, 2650},         {"PT002", 2000, 1250},
    {"PT003", 2000, 1900},         {"PT004", 1200, 4900},         {"PT005", 1000, 1700},
    {"PT006", 2400, 330},          {"PT007", 1000, 1150},         {"PT008", 1600, 1350},
    {"PT009", 1200, 1380},
};

// Months counted from the current one. The first delivery is exactly used up in the current month,
// as 5 months of use follow it.
constexpr int kDeliveryMonths[] = {-kMonthsOfHistory, -2, 0};
constexpr int kMonthsToUseUp = 5;

/// The figures of one balance row.
struct Balance {
  double initial = 0;
  double received = 0;
  double used = 0;

  // The net change, negative in a month of use. EXIST receives this figure and not the closing
  // balance.
  double ofTheMonth() const { return received - used; }
};

// With a delivery of 400 the monthly use is 80. Age 0 receives 400; age 1 opens at 400 and uses
// 80; age 5 opens at 80 and uses the last 80. Outside ages 0 to 5 all figures are zero.
Balance balanceOfDelivery(const Supply& supply, int deliveredIn, int month) {
  const int age = month - deliveredIn;
  // The cast keeps the fraction when a delivery is not a multiple of five.
  const double monthlyUse = static_cast<double>(supply.delivery) / kMonthsToUseUp;
  if (age < 0 || age > kMonthsToUseUp) return {};
  if (age == 0) return {.received = static_cast<double>(supply.delivery)};
  return {.initial = supply.delivery - monthlyUse * (age - 1), .used = monthlyUse};
}

/// Costs have risen by about one per cent a month up to today's.
double costIn(const Supply& supply, int month) { return std::round(supply.unitCost * (100 + month) / 100); }

bool isMadeHere(const Supply& supply) { return *supply.supplier == '\0'; }

/// Registers the lot of one delivery and links it to the item. Answers its internal number.
std::string insertLot(const Supply& supply, int deliveredIn, int serial) {
  const Month month(deliveredIn);
  // The last part is a time of day: from eight o'clock on, a minute apart.
  std::string lot = fmt::format("{}#{}#{}##{}#{}#01#{}", kCompany, kSite, kWarehouse, month.yearText(),
                                month.monthText(), 2'880'001 + serial * 6'000);
  // Serial 1 delivered in March 2025 has the lot 01#1#01##2025#03#01#2886001 and the number
  // L2503-001. The serial keeps two lots of the same month apart.
  const std::string supplierNumber = fmt::format("L{}{}-{:03}", month.yearText().substr(2), month.monthText(), serial);
  // Shelf lives differ, so that a later lot may expire first.
  const int expiry = Month(deliveredIn + (serial % 2 == 0 ? 18 : 24)).lastDay();
  // Both names are codes of the index Zona in DTS, and the positions P01 to P03 are codes of
  // Posicion there.
  const char* zone = deliveredIn == 0 ? "CUARENTENA" : "APROBADO";

  insertRows(LIV,
             {&LIV.LOTENROINTERNO, &LIV.NROLOTE, &LIV.IDTERCERO, &LIV.FECHARECIBO, &LIV.FECHAVENCMTO, &LIV.TIPORECIBO,
              &LIV.INDICEGRUPO, &LIV.GRUPO, &LIV.INDICESUBGRUPO, &LIV.SUBGRUPO},
             {{lot, supplierNumber, supply.supplier, month.day(1), expiry, isMadeHere(supply) ? "P" : "C", "Zona", zone,
               "Posicion", fmt::format("P{:02}", serial % 3 + 1)}});
  // SAIL and MVM refer to the lot by the same text, so it is returned to the caller.
  insertRows(ARTL, {&ARTL.ARTICULO, &ARTL.LOTENROINTERNO}, {{supply.item, lot}});
  return lot;
}

void insertLotHistory(const Supply& supply, int deliveredIn, const std::string& lot) {
  const char* entry = isMadeHere(supply) ? "EP" : "EC";
  const char* exit = isMadeHere(supply) ? "SV" : "SP";
  // A lot keeps the cost of its delivery month throughout, whereas the item's cost rises from
  // month to month.
  const double cost = costIn(supply, deliveredIn);
  // The age runs from 0 to 5 at most, so each month has a movement: the entry in the first and an
  // exit in those after it.
  for (int fromNow = deliveredIn; fromNow <= 0; ++fromNow) {
    const Month month(fromNow);
    const Balance balance = balanceOfDelivery(supply, deliveredIn, fromNow);
    const double moved = balance.ofTheMonth();
    insertRows(SAIL,
               {&SAIL.ANO, &SAIL.MES, &SAIL.ARTICULO, &SAIL.LOTENROINTERNO, &SAIL.Q_INICIAL, &SAIL.EXIST, &SAIL.COSTO_I,
                &SAIL.COSTO},
               {{month.yearText(), month.monthText(), supply.item, lot, balance.initial, moved, cost, cost}});
    insertRows(MVM, {&MVM.ANO, &MVM.MES, &MVM.ARTICULO, &MVM.LOTENROINTERNO, &MVM.CANTIDAD, &MVM.Q_MVMES, &MVM.TRANS},
               {{month.yearText(), month.monthText(), supply.item, lot, moved, moved, moved > 0 ? entry : exit}});
  }
}

void insertItemHistory(const Supply& supply) {
  for (int fromNow = -kMonthsOfHistory; fromNow <= 0; ++fromNow) {
    double initial = 0;
    double moved = 0;
    // For MP001 in the current month the three deliveries open at 80, 320 and 0, which makes 400,
    // and the net change is 400 - 80 - 80 = 240. Last month opened at 560 and lost 160, so its
    // close matches this opening.
    for (const int deliveredIn : kDeliveryMonths) {
      const Balance balance = balanceOfDelivery(supply, deliveredIn, fromNow);
      initial += balance.initial;
      moved += balance.ofTheMonth();
    }
    const Month month(fromNow);
    // The opening cost is the cost of the month before, which for the earliest row lies one month
    // outside the history.
    insertRows(SAI, {&SAI.ANO, &SAI.MES, &SAI.ARTICULO, &SAI.Q_INICIAL, &SAI.EXIST, &SAI.COSTO_I, &SAI.COSTO},
               {{month.yearText(), month.monthText(), supply.item, initial, moved, costIn(supply, fromNow - 1),
                 costIn(supply, fromNow)}});
  }
}

/// Rows of this month alone: the equipment, and the part of two items' totals that a cost centre holds.
void insertOtherBalances() {
  // The cost centres are codes of Ccosto in DTX. The figures are parts of totals already written:
  // MP001 opens the month at 400, of which centres 15 and 20 hold 120 and 2. The costs repeat the
  // unitCost of kSupplies and must change with it.
  insertRows(SAI, {&SAI.ARTICULO, &SAI.CCOSTO, &SAI.Q_INICIAL, &SAI.EXIST, &SAI.COSTO},
             {
                 {"EQ001", "", 0, 2, 6'800'000},
                 {"EQ002", "", 0, 1, 2'450'000},
                 {"EQ003", "", 0, 4, 190'000},
                 {"MP001", "15", 120, -30, 38'000},
                 {"MP001", "20", 2, -2, 38'000},
                 {"PT001", "30", 600, 150, 2'650},
             },
             [month = Month(0)] {
               SAI.ANO = month.yearText();
               SAI.MES = month.monthText();
               SAI.COSTO_I = SAI.COSTO;
             });
}

}  // namespace

void fillStock() {
  // Counts on across all items, so no two lots share a serial.
  int serial = 0;
  for (const Supply& supply : kSupplies) {
    insertItemHistory(supply);
    fetchByCode(ART.ARTICULO, supply.item);
    // Raw materials and finished products go on to get lots; packaging and bulk stop at their
    // totals.
    if (ART.INDLOTE.isBlank()) continue;
    for (const int deliveredIn : kDeliveryMonths) {
      // insertLot runs before the body of insertLotHistory, so the lot is stored ahead of its
      // balances and movements.
      insertLotHistory(supply, deliveredIn, insertLot(supply, deliveredIn, ++serial));
    }
  }
  insertOtherBalances();
}

}  // namespace qarn1::demo
