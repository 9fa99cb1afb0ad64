/*
 * Edits an inventory period and works out its dates and description from the year and month.
 * Choosing a month recalculates all three, while completing the form fills in just the blanks;
 * both happen for new periods only.
 */
#include <fmt/core.h>

#include "platform/values/Calendar.h"
#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/Windows.h"

namespace qarn1 {
namespace {

/// Gives the dates and the description that are blank what follows from the month and the year.
void fillFromMonth() {
  int year = static_cast<int>(CAI.ANO.integer());
  // Year 24 counts as 2024 for the dates; the description and CAI.ANO keep what was typed.
  if (year < 100) year += 2000;
  const int month = static_cast<int>(CAI.MES.integer());
  if (isValidDate(year, month, 1)) {
    if (CAI.F_INI.isBlank()) CAI.F_INI = dayNumber(year, month, 1);
    // Day 0 of the next month is the last of this one: 2024 and month 2 give 29 February. December
    // relies on dayNumber carrying month 13 into January.
    if (CAI.F_FIN.isBlank()) CAI.F_FIN = dayNumber(year, month + 1, 0);
  }
  if (CAI.DESCRIPCION.isBlank()) CAI.DESCRIPCION = CAI.MES.text() + " del Ano " + CAI.ANO.text();  // kept without ñ
}

}  // namespace

void FrmCAI() {
  UpdateForm form("FrmCAI", Qarn1074(), CAI, {"Nuevo Período", "Cambiando de Período"});
  form.help(
      "Un período de inventario. En un período nuevo, elegir el mes calcula las fechas y la descripción para el año "
      "escrito; las que queden en blanco se calculan al aceptar.");
  form.primesScope();
  form.onPrimeFields([] {
    const int now = today();
    CAI.ANO = yearOf(now);
    CAI.MES = fmt::format("{:02}", monthOf(now));
  });
  form.calendarButton("?Button4", CAI.F_INI);
  form.calendarButton("?Button5", CAI.F_FIN);

  const bool inserting = form.request() == Request::Insert;
  const auto hasYear = [] { return CAI.ANO.number() > 0; };
  form.onAccepted("?CAI:MES", [&] {
    if (!hasYear()) return form.refuse("?CAI:ANO");
    if (!inserting) return;
    // fillFromMonth() leaves filled fields alone, so without clearing, the former month's dates
    // would stay.
    CAI.F_INI.clear();
    CAI.F_FIN.clear();
    CAI.DESCRIPCION.clear();
    fillFromMonth();
  });
  // The primed month may never have been touched.
  form.onCompleted([&] {
    if (!inserting || !(CAI.F_INI.isBlank() || CAI.F_FIN.isBlank() || CAI.DESCRIPCION.isBlank())) return;
    if (!hasYear()) return form.refuse("?CAI:ANO");
    fillFromMonth();
  });
  form.Run();
}

}  // namespace qarn1
