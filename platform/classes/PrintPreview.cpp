/*
 * Builds a maximized window around pages that are already laid out and runs it until the user
 * leaves or printing succeeds. Two fields, bound to the page entry and the zoom list, hold what is
 * shown. Keys, buttons and both controls lead to turnTo or zoomBy, which settle the field first
 * and then copy the result into the sheet's state.
 */
#include "platform/classes/PrintPreview.h"

#include <algorithm>

#include "platform/classes/INIClass.h"
#include "platform/classes/StandardControls.h"
#include "platform/classes/WindowManager.h"
#include "platform/window/Message.h"

namespace qarn1 {
namespace {

constexpr std::string_view kZoomEntry = "Zoom";
constexpr int kUsualZoom = 100;

Window previewWindow(const std::string& title, Field& number, std::size_t pageCount, Field& zoom) {
  const Control bar = line({
      button("?Anterior", "&Anterior"),
      entry(number, "@n7").prompt("&Página :"),
      label("de " + std::to_string(pageCount)).named("?Paginas"),
      button("?Siguiente", "Si&guiente"),
      dropList(zoom, "Página completa|#0|75 %|#75|100 %|#100|125 %|#125|150 %|#150|200 %|#200|300 %|#300")
          .prompt("&Zoom :"),
      spring(),
      button("?Imprimir", "&Imprimir"),
      closeButton(),
  });
  const Control sheet = paper("?Hoja").message(
      "RePág, AvPág, Inicio y Fin cambian de página; + y - acercan y alejan; las flechas desplazan");
  return window("Vista previa - " + title, {bar, sheet}).maximized();
}

}  // namespace

void previewPages(const std::string& label, const std::string& title, const std::vector<Page>& pages,
                  const std::function<bool()>& print) {
  // Leaving here also keeps the range 1 to the page count valid for the clamp in turnTo.
  if (pages.empty()) return message("El reporte no tiene páginas.", title);
  Long number{"PAGINA"};
  Short zoom{"ZOOM"};
  WindowManager preview(label, previewWindow(title, number, pages.size(), zoom));
  PaperState& shown = preview["?Hoja"].paper();
  LiveControl& zooms = preview["?ZOOM"];

  // Pages count from 1 for the user and from 0 in the vector. With 5 pages, going forward from the
  // last asks for 6, the clamp gives 5, and pages[4] is shown again.
  const auto turnTo = [&](std::int64_t wanted) {
    preview["?PAGINA"].setValue(std::clamp<std::int64_t>(wanted, 1, std::ssize(pages)));
    shown.page = std::make_shared<Page>(pages[number.integer() - 1]);
  };
  // Steps through the entries of the drop list, not through percentages: one step up from 100
  // gives 125. Zero steps only carry the present choice over to the sheet.
  const auto zoomBy = [&](int steps) {
    zooms.choose(zooms.choice() + steps);
    shown.zoom = static_cast<int>(zoom.integer());
  };
  const auto back = [&] { turnTo(number.integer() - 1); };
  const auto forward = [&] { turnTo(number.integer() + 1); };

  preview.helpLines(
      "Muestra el reporte página por página antes de imprimirlo. RePág y AvPág cambian de página, Inicio y Fin van a "
      "la primera y a la última; + y - acercan y alejan. «Imprimir» lo imprime.");
  preview.onKey("PgUp", back);
  preview.onKey("PgDown", forward);
  preview.onKey("Home", [&] { turnTo(1); });
  preview.onKey("End", [&] { turnTo(std::ssize(pages)); });
  for (const char* key : {"+", "Shift++", "Ctrl++"}) preview.onKey(key, [&] { zoomBy(1); });
  for (const char* key : {"-", "Ctrl+-"}) preview.onKey(key, [&] { zoomBy(-1); });
  preview.onAccepted("?Anterior", back);
  preview.onAccepted("?Siguiente", forward);
  preview.onAccepted("?PAGINA", [&] { turnTo(number.integer()); });
  preview.onAccepted("?ZOOM", [&] { zoomBy(0); });
  preview.onAccepted("?Imprimir", [&] {
    // When print answers false, the preview stays open for another try.
    if (print()) preview.close(Response::Completed);
  });

  const INIClass* settings = settingsInForce();
  zoom = settings ? settings->Fetch(label, kZoomEntry, std::to_string(kUsualZoom)) : Value(kUsualZoom);
  // A choice of 0 is taken to mean that the stored text is none of the list's values, as after an
  // edit by hand.
  if (zooms.choice() == 0) zoom = kUsualZoom;
  // Taken after that correction, so the settings are written only when the user leaves with
  // another zoom than the one shown first.
  const Value zoomAtFirst = zoom;
  zoomBy(0);
  turnTo(1);
  preview.select("?Hoja");
  preview.Run();
  if (settings && zoom != zoomAtFirst) settings->Update(label, kZoomEntry, zoom.text());
}

}  // namespace qarn1
