/*
 * Turns a SelectionList into a window with a search box, the rows, any extra controls and the
 * buttons, and runs it until it is answered.
 */
#include "suite/pickers/SelectionList.h"

#include "platform/classes/StandardControls.h"

namespace qarn1 {

void pickFrom(const SelectionList& list, Controls below,
              const std::function<void(WindowManager&, BrowseClass&)>& prepare) {
  // The list needs at least one column, as front() of an empty vector is undefined.
  const Column& located = list.columns.front();
  Controls controls = {locator(*located.field, located.picture).named("?BUSCAR").prompt("&Buscar:"),
                       browseList("?Browse:1", list.columns)};
  controls.insert(controls.end(), below.begin(), below.end());
  controls.push_back(line({selectButton(), spring(), closeButton()}));

  WindowManager picker(list.label, window(list.title, std::move(controls)));
  BrowseClass& rows = picker.browse("?Browse:1", list.key.table());
  rows.order(list.key, "?BUSCAR").range(list.range).SetFilter(list.filter).selects();
  picker.onAsk([&] { picker.select("?Browse:1"); });
  // Called when the main list is set up but not yet running, so added lists can follow it.
  if (prepare) prepare(picker, rows);
  picker.Run();
}

}  // namespace qarn1
