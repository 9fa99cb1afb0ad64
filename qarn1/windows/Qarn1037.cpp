/*
 * Describes the printed formulation report and the small window shown while it runs. The bands are
 * bound partly to ReportLocals and partly to dictionary records, so those values must be set
 * before a band is printed. A helper builds the page header, and Qarn1037Report joins it with the
 * detail bands and the page geometry. No data is read here.
 */
#include "qarn1/costing/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {
namespace {

// Serves both as the heading on the page and as the report's title, so the two stay the same.
constexpr const char* kTitle = "Formulaciones de Articulos";
// Given to both the logo and the product image; the two controls are named, so code can set
// another picture.
constexpr const char* kNoPicture = "NOBREL.JPG";
// Width of a full rule, in the units of the band positions. It is 52 less than the body width of
// 7948.
constexpr int kRuleWidth = 7896;

Band pageHeader(const ReportLocals& locals) {
  // The column headings share the y position 927, so only x, width and text vary. Moving a field
  // in the product band means moving its heading here too.
  const auto heading = [](int x, int width, const char* text) {
    return textAt(x, 927, width, text).bold().underlined();
  };
  return {"?RPT:HEADER",
          1115,
          {
              fieldAt(1250, 21, 5050, GLO.EMPRESA, "@s100").bold(),
              pageNumberAt(6375, 21, 1200, "Pagina ").named("?PAGECOUNT"),
              imageAt({135, 73, 833, 635}, kNoPicture).named("?LOGO"),
              textAt(1250, 198, 2300, "Sistema - Tarvenix"),
              textAt(3667, 198, 2500, kTitle).points(10).bold().italic().underlined(),
              textAt(6260, 198, 480, "Fecha :"),
              fieldAt(6760, 198, 1000, GLO.FECHA, "@d6."),
              textAt(6333, 365, 410, "Hora :"),
              fieldAt(6760, 365, 1000, GLO.HORA, "@t4."),
              textAt(1250, 396, 1170, "Ref - Qarn1:RptPOCI"),
              fieldAt(2448, 396, 1170, GLO.USUARIO, "@s12"),
              textAt(3667, 396, 670, "Compañia :"),
              fieldAt(4354, 396, 280, ART.COMPANIA, "@s2"),
              textAt(4656, 396, 520, "Bodega :"),
              fieldAt(5198, 396, 280, ART.BODEGA, "@s2"),
              fieldAt(3385, 615, 2800, locals.TIPO, "@s40").bold(),
              heading(42, 1000, "ARTICULO"),
              heading(1094, 2000, "DESCRIPCION"),
              heading(3333, 2000, "PRESENTACION"),
              heading(5656, 540, "Cantidad"),
              heading(6260, 1000, "UNIDAD"),
          }};
}

}  // namespace

/// The progress window of the formulation report.
Window Qarn1037(ReportLocals& locals) {
  const Controls controls = {
      display(locals.UserString, "@s40"),
      progress(locals.Thermometer),
      line({display(locals.PctText, "@s20"), spring(), button("?Progress:Cancel", "Cancel").asCancel()}),
  };
  return window("Report Progress...", controls);
}

/// The formulation report.
Report Qarn1037Report(const ReportLocals& locals) {
  const Band product = {"?RPT:DETAIL",
                        240,
                        {
                            ruleAt(0, 0, kRuleWidth),
                            fieldAt(156, 42, 1040, ART.ARTICULO, "@s16").bold(),
                            fieldAt(1240, 42, 2140, ART.DESCRIPCION, "@s60").bold(),
                            fieldAt(3427, 42, 2130, ART.PRESENTACION, "@s30").bold(),
                            fieldAt(5604, 42, 620, locals.POCOCANTIDAD, "@n-17.2").bold(),
                            ruleAt(0, 235, kRuleWidth),
                        }};
  // The image ends at 52 + 1729 = 1781, inside the band height of 1833; a taller image needs a
  // taller band.
  const Band picture = {"?RPT:DETAIL1", 1833, {imageAt({260, 52, 1854, 1729}, kNoPicture).named("?IMAGE2")}};
  // The quantity has the same position and width as in the product band, 5604 and 620, so the
  // figures line up. The rule starts at 698 and is shortened by as much, to 7198, so it ends where
  // the full rules end.
  const Band component = {"?RPT:COMPONENTE",
                          208,
                          {
                              fieldAt(698, 21, 160, QPOCI.PRIORIDAD, "@n02"),
                              fieldAt(938, 21, 2000, locals.ARTICULO, "@s31"),
                              fieldAt(2990, 21, 2570, locals.DESCRIPCION, "@s40"),
                              fieldAt(5604, 21, 620, locals.CANTIDAD, "@n10.2"),
                              fieldAt(6427, 21, 350, locals.UNIDAD, "@s4"),
                              fieldAt(6802, 21, 1090, locals.DSCUNIDAD, "@s15"),
                              ruleAt(698, 203, kRuleWidth - 698),
                          }};
  // Holds one line of the instructions, so INSTRUCCION has to be refilled for each printing of the
  // band.
  const Band instruction = {"?RPT:INSTRUCCION", 177, {fieldAt(615, 10, 6729, locals.INSTRUCCION, "@s120")}};
  // Never printed: it only splits the instructions into lines.
  const Band instructionText = {
      "?RPT:INSTRUCCIONES", 208, {fieldAt(615, 0, 6750, POCO.INSTRUCCIONES, "@s255").named("?POCO:INSTRUCCIONES")}};
  // The header starts at 125 and is 1115 high, so it ends at 1240, 20 above the body. A taller
  // header needs the body moved down.
  return {.title = kTitle,
          .body = {250, 1260, 7948, 9052},
          .headerX = 281,
          .headerY = 125,
          .header = pageHeader(locals),
          .details = {product, picture, component, instruction, instructionText}};
}

}  // namespace qarn1
