#include <fmt/format.h>

#include "qarn1/frame/Frame.h"
#include "qarn1/frame/KeptBuffers.h"
#include "qarn1/prices/Windows.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Prices.h"

namespace qarn1 {
namespace {

/// A bound of the range is an item, a price list or a currency, by the type chosen at that moment.
void lookUpBound(Procedure& window, const PriceRange& range, Field& bound, std::string_view buttonName) {
  LookUp& lookUp = window.lookUp(bound, buttonName);
  lookUp.before([&lookUp, &range] {
    switch (range.kind()) {
      case PriceRange::Kind::Items:
        lookUp.in(ART.ARTLLAVE, ART.ARTICULO).pickDirectlyWith(SlcART);
        break;
      case PriceRange::Kind::Lists:
        lookUp.in(LIP.LIPLLAVE, LIP.LISTA_PRECIOS).pickDirectlyWith(BrwLIP);
        break;
      case PriceRange::Kind::Currencies:
        lookUp.in(MND.MNDLLAVE, MND.MONEDA).pickDirectlyWith(BrwMND);
        break;
    }
  });
}

}  // namespace

void WinChgRLP() {
  // The look-ups read into the buffers that the caller shows: an item list or an item's data would go on with the
  // item looked up. They get theirs back when the window closes.
  const KeptBuffers callers{&ART, &LIP, &MND};
  PriceRange range;
  Procedure window("WinChgRLP", Qarn1033(range));
  window.help(
      "Sube o baja, en un valor o en un porcentaje, los precios de un rango de artículos, listas o monedas. "
      "Cambian todos o ninguno. Al terminar dice abajo cuántos cambiaron, hasta que se cambie un dato; cada «Aceptar» aplica el "
      "cambio otra vez, y lo que se escriba mientras cambian se descarta. Al cambiar el tipo de cambio se vacían «Desde» y "
      "«Hasta».");
  window.requireRight("?Button3", &Rights::change);
  window.onAsk([&] {
    GLO.CANTIDAD = 0;
    GLO.VARIA = "I";
    GLO.TIPO_CANT = "V";
    range.TIPCGHPR = "Por Articulo";
  });
  // The codes of the range are of the type's kind: under another type they would select other rows, or all of them.
  PriceRange::Kind kindOfRange = range.kind();
  window.onAccepted("?LOC:TIPCGHPR", [&] {
    if (range.kind() == kindOfRange) return;
    kindOfRange = range.kind();
    range.DESDE.clear();
    range.HASTA.clear();
  });

  lookUpBound(window, range, range.DESDE, "?Button4");
  lookUpBound(window, range, range.HASTA, "?Button5");
  for (const char* start : {"?LOC:DESDE", "?Button4"}) {
    window.onAccepted(start, [&] {
      if (range.HASTA.isBlank()) range.HASTA = range.DESDE;
    });
  }

  window.onAccepted("?Button3", [&] {
    if (range.DESDE.isBlank() || range.HASTA.isBlank() || GLO.CANTIDAD <= 0) {
      message("Diligencie Campos de Pantalla");
      return window.refuse("?LOC:DESDE");
    }
    const std::optional<std::int64_t> changed = AplicarCambioPrecios(
        range, {.increases = GLO.VARIA == "I", .isPercentage = GLO.TIPO_CANT == "P", .amount = GLO.CANTIDAD.number()});
    window.window().setOutcome(!changed        ? "No se cambió ningún precio."
                               : *changed == 0 ? "No hay precios en ese rango: no se cambió ninguno."
                               : *changed == 1 ? "Terminado: se cambió 1 precio."
                                               : fmt::format("Terminado: se cambiaron {} precios.", *changed));
  });
  window.Run();
}

}  // namespace qarn1
