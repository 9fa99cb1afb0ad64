/*
 * Asks where a report should go and hands finished reports to the desktop's mail program. O_GETDEV
 * runs the dialog on local fields and copies them to the KPW globals only after "?OK" has passed
 * its checks, so a cancelled dialog changes none of them and is told by GlobalRequest.
 * O_ENVIARMAIL reads the page list of a report and attaches the files that it names.
 */
#include "suite/framework/ReportOutput.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/classes/StandardControls.h"
#include "platform/classes/WindowManager.h"
#include "platform/window/Screen.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {
namespace {

// Stored in KPW.DESTINO as well as compared here. It fills the nine characters of O_GETDEV's
// destination field exactly, so a longer word would need a wider field.
constexpr const char* kPrinter = "Impresora";
constexpr const char* kDisk = "Disco";
constexpr std::string_view kPdfEnding = ".pdf";

// The controls are bound to the caller's fields, which therefore have to outlive the window. Their
// names also name the controls, as in "?KPW:NCOPIAS".
Window deviceWindow(Field& destination, Field& copies, Field& baseName) {
  const Controls destinations = {
      radio("&Impresora").stores(kPrinter),
      radio("&Disco: un documento PDF (.pdf)").stores(kDisk),
      radio("&Archivo: texto separado por comas (.syt)").stores("Archivo"),
      radio("&MetaFile: una imagen por página (.wmf)").stores("MetaFile"),
      radio("&Email: esas imágenes, por correo").stores("Email"),
  };
  const Controls controls = {
      option(destination, "Destino", destinations),
      spin(copies, "@n2").prompt("&Copias :"),
      // Wider than the global, so that a long name is refused rather than cut into another.
      entry(baseName, "@s255").prompt("&Nombre base :").hint("Carpeta y nombre de los archivos del reporte").size(45),
      line({spring(), acceptButton("?OK").asDefault(), cancelButton()}),
  };
  return window("Destino del Reporte", controls);
}

/// A report prints to disk under the very name that it is given, so the name has to tell what kind of file that is.
std::string_view missingEnding(const Field& destination, const Field& baseName) {
  // The comparison ignores case: for "Disco", "Ventas" lacks ".pdf" while "Ventas.PDF" lacks
  // nothing. Other destinations get an empty ending.
  return destination == kDisk && !upper(baseName.text()).ends_with(upper(kPdfEnding)) ? kPdfEnding : "";
}

std::string suggestedBaseName() {
  std::string last = KPW.TMPFILE.text();
  // Takes off what missingEnding added last time, so "/tmp/Ventas.pdf" is offered as "/tmp/Ventas"
  // and suits any destination.
  if (last.ends_with(kPdfEnding)) last.resize(last.size() - kPdfEnding.size());
  if (!last.empty()) return last;
  const char* home = std::getenv("HOME");  // NOLINT(concurrency-mt-unsafe): nothing here sets the environment
  const std::string atHome = home ? std::string(home) + "/Reporte" : "";
  // Without a HOME, or with one too long for the global, the name is relative to the working
  // directory.
  return home && KPW.TMPFILE.canHold(atHome) ? atHome : "Reporte";
}

}  // namespace

void O_GETDEV() {
  String<9> destination{"KPW:DESTINO"};
  Short copies{"KPW:NCOPIAS"};
  String<255> baseName{"KPW:TMPFILE"};
  destination = KPW.DESTINO.isBlank() ? Value(kPrinter) : KPW.DESTINO;
  copies = std::max<std::int64_t>(KPW.NCOPIAS.integer(), 1);
  baseName = suggestedBaseName();

  WindowManager dialog("KPW81:O_GETDEV", deviceWindow(destination, copies, baseName));
  dialog.helpLines(
      "Elija adónde va el reporte: la impresora, un documento PDF, un texto separado por comas, una imagen por página "
      "o un correo con esas imágenes. El nombre base es el de los archivos, sin su extensión.");
  // Handlers leave through `return refuse(...)`, so the dialog is not closed after a refusal.
  const auto refuse = [&](std::string_view control, const std::string& why) {
    message(why, "Revise", MessageIcon::Warning);
    dialog.refuse(control);
  };
  dialog.onAccepted("?OK", [&] {
    if (copies < 1) return refuse("?KPW:NCOPIAS", "Indique al menos una copia.");
    const std::string ending(missingEnding(destination, baseName));
    // Measured with the ending included, since that is what the global receives: at a width of 64,
    // a "Disco" name may have 60 characters.
    if (!KPW.TMPFILE.canHold(baseName.text() + ending)) {
      const auto room = KPW.TMPFILE.width() - std::ssize(ending);
      return refuse("?KPW:TMPFILE", fmt::format("El nombre base admite hasta {} caracteres.", room));
    }
    // Has to come before the ending is added, because a blank name would then read ".pdf" and no
    // longer be blank. The printer needs no name.
    if (baseName.isBlank() && destination != kPrinter) return refuse("?KPW:TMPFILE", "Indique el nombre base.");
    baseName = baseName.text() + ending;
    dialog.close(Response::Completed);
  });
  if (dialog.Run() != Response::Completed) {
    GlobalRequest = kNoDevice;
    return;
  }
  KPW.DESTINO = destination;
  KPW.NCOPIAS = copies;
  KPW.TMPFILE = baseName;
  KPW.GENPRINT = "PDF";
}

void CONTEOPAGINAS(std::string_view /*pageImage*/, int /*pageCount*/, int /*pageNumber*/) {}

void O_ENVIARMAIL(int /*mode*/, std::string_view company, std::string_view /*to*/, std::string_view /*copy*/,
                  std::string_view /*blindCopy*/, std::string_view pageList, std::string_view procedure, int /*flag*/,
                  std::string_view /*note*/) {
  // The list itself goes first, then the file named on each line after the first. A carriage
  // return at the end of a line is cut off, and a list that cannot be opened leaves just its own
  // path here.
  std::vector<std::string> files = {std::string(pageList)};
  std::ifstream list(files.front());
  std::string line;
  std::getline(list, line);  // the report's measures
  while (std::getline(list, line)) files.push_back(line.substr(0, line.find('\r')));

  // The trim removes the leading blank that an empty company would leave.
  const std::string subject = trim(fmt::format("{} Reporte {}", company, procedure));
  if (!screen() || !screen()->composeMail(subject, files)) {
    message(
        fmt::format("No hay un programa de correo para enviar el reporte.\nSus páginas quedaron junto a {}", pageList),
        "Email", MessageIcon::Warning);
  }
}

}  // namespace qarn1
