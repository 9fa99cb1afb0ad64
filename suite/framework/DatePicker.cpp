/*
 * Shows a calendar in a window of its own and returns the chosen day number. The buttons and the
 * calendar share one local date, which is read after the window closes.
 */
#include "suite/framework/DatePicker.h"

#include "platform/classes/StandardControls.h"
#include "platform/classes/WindowManager.h"
#include "platform/values/Calendar.h"

namespace qarn1 {

int O_CALENDAR(int day) {
  Date chosen{"FECHA"};
  chosen = day > 0 ? day : today();

  WindowManager picker(
      "KPW81:O_CALENDAR",
      window("Calendario", {calendar(chosen),
                            line({button("?HOY", "&Hoy"), spring(), acceptButton("?OK").asDefault(), closeButton()})}));
  picker.onAccepted("?HOY", [&] {
    chosen = today();
    picker.select("?FECHA");
  });
  picker.onAccepted("?OK", [&] { picker.close(Response::Completed); });
  // Any other way out returns the argument itself, so a blank 0 stays 0 although the calendar
  // opened at today.
  return picker.Run() == Response::Completed ? static_cast<int>(chosen.integer()) : day;
}

}  // namespace qarn1
