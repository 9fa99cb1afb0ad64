#include "qarn1/variables/Variables.h"

#include <fmt/format.h>

#include <optional>

#include "platform/classes/ErrorClass.h"
#include "platform/values/Calendar.h"
#include "qarn1/frame/Frame.h"
#include "suite/dictionary/Variables.h"
#include "suite/framework/DatePicker.h"

namespace qarn1 {
namespace {

void fetchDefinition() { fetchInScope(VGS.VGSIDVARIABLE, {VGSD.IDVARIABLE}); }

bool isDateVariable() { return VGS.TIPO == "Fecha"; }

/// The day number that the value spells. A date variable may also hold any text that was typed into it.
std::optional<int> storedDay() {
  const std::string digits = trim(VGSD.DATO.text());
  const double day = toNumber(digits);
  if (digits.find_first_not_of("0123456789") != std::string::npos || day > dayNumber(9999, 12, 31)) return std::nullopt;
  return static_cast<int>(day);
}

/// Rewrites the value as numbers are stored: whole, with commas, and right-aligned. A blank stays blank.
/// False, leaving it as it is, when it is no number or too wide.
bool rewriteNumber() {
  const Picture picture("@n-12");
  const std::optional<Value> number = picture.parseRounding(VGSD.DATO.text());
  if (number) VGSD.DATO = fmt::format("{:>{}}", picture.format(*number), picture.width());
  return number.has_value();
}

}  // namespace

void browseVariables(std::string_view name, VariableStructure structure, std::string_view kindWord, const Field& owner,
                     WindowProcedure form) {
  String<60> shownValue{"LOC:DATO"};
  Procedure window(name, structure(shownValue));
  window.help(
      "Los valores de las variables definidas por los usuarios. «Cambiar» registra el valor de la variable resaltada; "
      "aquí no se pueden insertar variables. La última columna muestra el dato tal como se guarda.");
  window.browse("?BROWSE:1", VGSD)
      .order(VGSD.VGSDIDENTIFICADOR, "?VGSD:IDVARIABLE")
      .range({{VGSD.IDENTIFICADOR, owner}})
      .selects()
      .updatesWith(form)
      .onValidateRecord([kindWord] {
        fetchDefinition();
        return equalsIgnoringCase(clip(VGS.USO.text()), kindWord);
      })
      .onSetQueueRecord([&shownValue] {
        const std::optional<int> day = isDateVariable() ? storedDay() : std::nullopt;
        shownValue = day ? Picture("@d6.").format(*day) : VGSD.DATO.text();
      });
  window.Run();
}

void updateVariable(std::string_view name, VariableStructure structure) {
  Long day{"LOC:FECHA"};
  UpdateForm form(name, structure(day), VGSD, {.insert = "", .change = "Cambiando Variable"});
  form.help(
      "El valor de una variable. Un número se redondea a entero. Una fecha se elige con el botón «C», y se guarda como "
      "su número de día.");
  form.onAsk([&] {
    fetchDefinition();
    if (isDateVariable()) {
      day = storedDay().value_or(0);
    } else {
      form["?Button4"].hide();
    }
    if (form.request() == Request::Insert) {
      reportError("No se permite insertar registros en este formulario.");
      form.close();
    }
  });
  form.onAccepted("?VGSD:DATO", [&] {
    if (VGS.TIPO != "Numerica" || rewriteNumber()) return;
    form.window().setNotice("Número no válido, o demasiado grande");
    form.refuse();
  });
  form.onAccepted("?Button4", [&] {
    const int chosen = O_CALENDAR(storedDay().value_or(0));
    if (chosen == 0) return;  // cancelled, over a value that is no date: that stays as it is
    day = chosen;
    VGSD.DATO = chosen;
  });
  form.Run();
}

}  // namespace qarn1
