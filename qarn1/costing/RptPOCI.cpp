#include <fmt/core.h>

#include "platform/classes/OutputFile.h"
#include "platform/classes/ReportManager.h"
#include "platform/values/Calendar.h"
#include "qarn1/costing/ComponentNames.h"
#include "qarn1/costing/Windows.h"
#include "qarn1/frame/Frame.h"
#include "suite/business/FNSQLFMT.h"
#include "suite/dictionary/Suite.h"
#include "suite/framework/ReportOutput.h"

namespace qarn1 {
namespace {

constexpr const char* kLabel = "Qarn1:RptPOCI";
/// Other programs read the page list, and know it by this first line.
constexpr const char* kPageListHeading = "#REPORT,AT(250,1260,7948,9052),PAPER(PAPER:LETTER)#DETAIL,AT(,,,208)";

bool goesTo(std::string_view destination) { return equalsIgnoringCase(KPW.DESTINO.text(), destination); }

std::string arrowOf(std::int64_t level) {
  return level >= 2 && level <= 5 ? std::string(level, '=') + "> " : "..======> ";
}

/// The framework's style is a weight (400 regular, 700 bold), plus 0x1000 for italic and 0x2000 for underlined.
void takeFrameworkFont(Font& font) {
  if (!KPW.TYPEFACE.isBlank()) font.typeface = KPW.TYPEFACE.text();
  if (KPW.FONTSIZE > 0) font.points = static_cast<int>(KPW.FONTSIZE.integer());
  font.colour = static_cast<Colour>(KPW.FONTCOLOR.integer());
  const std::int64_t style = KPW.FONTSTYLE.integer();
  font.bold = (style & 0xFFF) >= 600;
  font.italic = style & 0x1000;
  font.underlined = style & 0x2000;
}

/// One run of the report, under its progress window.
class FormulationReport {
 public:
  FormulationReport(std::string item, bool simulation, bool detail, double factor)
      : item_(std::move(item)), detail_(detail), factor_(simulation ? factor : 1) {
    if (simulation) locals_.TIPO = "Simulacion " + numberText(factor);
    window_.help("La formulación se está preparando. «Cancel» la interrumpe sin imprimir ni enviar nada.");
    window_.onKey("Alt+F12", [] {});  // the report has no security definition
    window_.onAsk([this] {
      run();
      window_.close();
    });
  }

  void Run() { window_.Run(); }

 private:
  void run() {
    showProgress(0, 1);
    OpenReport();
    if (!printForEachSetting()) return;
    if (report_.pages().empty()) return message("No hay registros para procesar.", "Formulaciones de Articulos");

    if (goesTo("MetaFile") || goesTo("Email")) {
      if (!ExportarPaginas()) return;
    } else if (KPW.DESTINO == "Disco") {
      KPW.SAVPRINTER = defaultPrinter();
      report_.printToFile(KPW.TMPFILE.text());
      report_.printPages();  // at once, like the other files, so that leaving the preview loses nothing
    }
    if (showProgress(1, 1)) report_.AskPreview(std::string(kLabel) + ":Preview");
  }

  void OpenReport() {
    report_.setCopies(static_cast<int>(KPW.NCOPIAS.integer()));
    report_.setImage("?LOGO", KPW.LOGO.text());
    if (!KPW.SLCFONT.isBlank()) report_.changeFonts(takeFrameworkFont);
    if (!KPW.LANDSCAPE.isBlank()) report_.setLandscape();
    QPOCI.clearRecord();
  }

  /// False once the user has cancelled.
  bool showProgress(std::int64_t done, std::int64_t total) {
    locals_.Thermometer = 100 * done / total;
    locals_.PctText = locals_.Thermometer.text() + "%";
    return window_.goesOn();
  }

  /// The formulation prints once for each setting named "Rpt:Logo", in any case. Others rely on that.
  bool printForEachSetting() {
    std::optional<OutputFile> commaSeparated;
    if (goesTo("Archivo") && !commaSeparated.emplace(KPW.TMPFILE.text() + ".syt").isGood()) return false;

    View settings(VSV);
    settings.setFilter("UPPER(VSV:IDVARIABLE) = " + upper(FNSQLFMT("Rpt:Logo")));
    for (std::vector<Row> row = settings.first(1); !row.empty(); row = settings.after(row.front(), 1)) {
      settings.load(row.front());
      if (!ImprimirProducto()) return false;
      if (commaSeparated) commaSeparated->writeLine(commaSeparatedLine());
    }
    return true;
  }

  bool ImprimirProducto() {
    fetchInScope(POCO.POCOLLAVE, {item_, "I"});
    fetchInScope(ART.ARTLLAVE, {item_});
    locals_.POCOCANTIDAD = POCO.CANTIDAD.number() * factor_;
    report_.print("?RPT:DETAIL");
    if (detail_) {
      report_.setImage("?IMAGE2", POCO.RUTAIMAGEN.text());
      report_.print("?RPT:DETAIL1");
    }
    if (!ImprimirComponentes()) return false;
    if (detail_) ImprimirInstrucciones();
    return true;
  }

  bool ImprimirComponentes() {
    for (int row = 1; QPOCI.get(row); ++row) {
      locals_.ARTICULO = arrowOf(QPOCI.PRIORIDAD.integer()) + QPOCI.ARTICULO.text();
      locals_.DESCRIPCION = names_.ofItem(QPOCI.ARTICULO);
      locals_.CANTIDAD = QPOCI.CANTIDAD.number() * factor_;
      locals_.UNIDAD = QPOCI.UNIDAD;
      locals_.DSCUNIDAD = names_.ofUnit(QPOCI.UNIDAD);
      report_.print("?RPT:COMPONENTE");
      if (!showProgress(row, QPOCI.size())) return false;
    }
    return true;
  }

  void ImprimirInstrucciones() {
    for (const std::string& line : report_.linesOf("?POCO:INSTRUCCIONES", locals_.INSTRUCCION.width())) {
      locals_.INSTRUCCION = line;
      report_.print("?RPT:INSTRUCCION");
    }
  }

  /// Other programs read this line as it is: only the last component and instruction, a 31, and nothing quoted.
  std::string commaSeparatedLine() const {
    const Picture quantity("@n015.2");
    const Row fields = {
        ART.ARTICULO,
        ART.PRESENTACION,
        quantity.format(locals_.POCOCANTIDAD),
        ART.DESCRIPCION,
        31,
        locals_.DSCUNIDAD,
        Picture("@n015").format(QPOCI.PRIORIDAD),
        locals_.ARTICULO,
        quantity.format(locals_.CANTIDAD),
        locals_.UNIDAD,
        locals_.DESCRIPCION,
        locals_.INSTRUCCION,
        POCO.INSTRUCCIONES,
    };
    std::string line;
    for (const Value& field : fields) line += field.text() + ",";
    return line;
  }

  /// Leaves an image of each page and their list, and mails them if so asked. After a file that cannot be written
  /// nothing is listed or mailed. False once the user has cancelled.
  bool ExportarPaginas() {
    const int pageCount = static_cast<int>(report_.pages().size());
    std::vector<std::string> images;
    for (int number = 1; number <= pageCount; ++number) {
      if (!showProgress(number - 1, pageCount)) return false;
      images.push_back(fmt::format("{}{:03}.wmf", KPW.TMPFILE.text(), number));
      if (!report_.saveMetafile(report_.pages()[number - 1], images.back())) return true;
      CONTEOPAGINAS(images.back(), pageCount, number);
    }

    const std::string listName = KPW.TMPFILE.text() + ".wsy";
    OutputFile list(listName);
    list.writeLine(kPageListHeading);
    for (const std::string& image : images) list.writeLine(image);
    if (list.close() && goesTo("Email")) {
      O_ENVIARMAIL(0, KPW.COMPANIA.text(), "", "", "", listName, KPW.PROCESO.text(), 0, "");
    }
    return true;
  }

  std::string item_;
  bool detail_;
  double factor_;
  ReportLocals locals_;
  ComponentNames names_;
  Procedure window_{kLabel, Qarn1037(locals_)};
  ReportManager report_{Qarn1037Report(locals_)};
};

}  // namespace

void RptPOCI(const char* item, std::uint8_t simulation, std::uint8_t detail, double factor) {
  KPW.PROCESO = kLabel;
  GLO.FECHA = today();
  GLO.HORA = timeOfDay();
  O_GETDEV();
  if (GlobalRequest == kNoDevice || KPW.PROCESO.isBlank()) {
    GlobalRequest = Request::None;
    GlobalResponse = Response::Cancelled;
    return;
  }
  FormulationReport(item, simulation == 1, detail == 1, factor).Run();
}

}  // namespace qarn1
