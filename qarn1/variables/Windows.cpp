/*
 * Lays out the list and the form that browseVariables() and updateVariable() drive. Those
 * procedures find the controls by name, such as "?BROWSE:1", "?VGSD:DATO" and "?Button4", so a
 * name changed here must change there too.
 */
#include "qarn1/variables/Windows.h"

#include "platform/classes/StandardControls.h"
#include "suite/dictionary/Variables.h"

namespace qarn1 {

Window variableListWindow(std::string title, std::string ownerHeading, Field& shownValue) {
  // The two "Dato" columns differ for dates: `shownValue` holds the formatted day, VGSD.DATO the
  // stored day number. Other values read the same in both.
  const Columns columns = {
      column(std::move(ownerHeading), VGSD.IDENTIFICADOR, "@s20"),
      column("Nombre de Variable", VGSD.IDVARIABLE, "@s20"),
      column("Descripción", VGS.DESCRIPCION, "@s45"),
      column("Dato", shownValue, "@s60"),
      column("Dato", VGSD.DATO, "@s60"),
  };
  const Control byName = locator(VGSD.IDVARIABLE, "@s20")
                             .prompt("Nombre de Variable :", "?VGS:IDVARIABLE:PROMPT")
                             .tip("Nombre de Variable");
  const Controls page = {
      tab("?TAB1", "Por Nombres de Variables", {byName}),
      browseList("?BROWSE:1", columns),
      updateButtons(),
  };
  return window(std::move(title), {sheet("?CURRENTTAB", page), closeButtons()})
      .order({"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CURRENTTAB", "?VGSD:IDVARIABLE",
              "?Close", "?Help"});
}

Window variableFormWindow(std::string title, std::string ownerPrompt, Field& day) {
  // Variable and owner are read-only because they identify the row; only the value can be typed.
  // updateVariable() hides ?Button4 unless the variable is a date.
  const Controls fields = {
      line({entry(VGSD.IDVARIABLE, "@s20").prompt("Nombre de Variable :").tip("Nombre de Variable").readOnly(),
            display(VGS.DESCRIPCION, "@s45")}),
      entry(VGSD.IDENTIFICADOR, "@s20").prompt(std::move(ownerPrompt)).tip("Identificador").readOnly(),
      entry(VGSD.DATO, "@s60").prompt("Dato :").tip("Dato").withButton("?Button4", "C", {display(day, "@d6.")}),
  };
  return formWindow(std::move(title), fields);
}

}  // namespace qarn1
