/*
 * Starts the host program: reads the options, settles the first procedure and the workplace, and
 * only then brings up Qt and the main window. Help, version and errors in the options are thus
 * dealt with in the terminal and need no display. Other failures before the window opens are also
 * shown in a box where there is a screen.
 */
#include <fmt/format.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

#include "host/MainWindow.h"
#include "host/Options.h"
#include "platform/classes/INIClass.h"
#include "platform/qt/QtScreen.h"
#include "qarn1/Qarn1.h"
#include "suite/dictionary/Globals.h"

namespace qarn1::host {
namespace {

// Differs from EXIT_FAILURE, so a script can tell a wrong command line from a failed start.
constexpr int kUsageStatus = 2;

void complain(std::string_view text) { fmt::print(stderr, "qarn1-host: {}\n", text); }

/// Without a display Qt would abort, with a text meant for programmers.
std::unique_ptr<QApplication> startQt(char** argv) {
  // QApplication keeps a reference to the count, so it must outlive this function, hence static.
  // At 1, Qt sees just the program's name.
  static int argumentCount = 1;  // the options are ours alone
  // While the application is constructed, lesser messages are dropped and a fatal one ends the
  // process here, before Qt can abort.
  const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    complain("No se puede abrir la pantalla. El programa necesita un escritorio (revise DISPLAY).");
    std::_Exit(EXIT_FAILURE);
  });
  auto application = std::make_unique<QApplication>(argumentCount, argv);
  qInstallMessageHandler(usual);
  QApplication::setApplicationName("Qarn1");
  QApplication::setQuitOnLastWindowClosed(false);
  return application;
}

/// For whoever started the program from an icon, and sees no terminal.
void showFailure(const char* text, char** argv) {
  // Without a display startQt would end the process, and the terminal already has the text.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
  const auto application = startQt(argv);
  // Nobody could press the button on these platforms, and exec would wait forever.
  if (QApplication::platformName() == "offscreen" || QApplication::platformName() == "minimal") return;
  QMessageBox box(QMessageBox::Critical, "Qarn1 no puede empezar", text);
  // Otherwise Qt might take an error text with angle brackets for markup.
  box.setTextFormat(Qt::PlainText);
  box.addButton("Aceptar", QMessageBox::AcceptRole);
  box.exec();
}

std::optional<MenuChoice> firstChoice(const Options& options) {
  if (options.open.empty()) return std::nullopt;
  std::optional<MenuChoice> choice = findChoice(options.open);
  if (!choice) throw UsageError(fmt::format("No existe el procedimiento «{}».", options.open));
  return choice;
}

int run(const Workplace& workplace, const std::optional<MenuChoice>& first, char** argv) {
  // Widgets need the application first. Locals go in reverse order, so the window is destroyed
  // before the settings, the screen and the application.
  const auto application = startQt(argv);
  QtScreen screen;
  INIClass settings(settingsPath());
  INIT(nullptr, &settings);

  MainWindow window(screen, workplace);
  window.show();
  if (workplace.readOnly) {
    // The notice blocks until it is answered, so the first procedure starts after it.
    QMessageBox notice(QMessageBox::Information, "Solo para consultar",
                       "Usted puede leer esta base de datos, pero no escribir en el archivo o en su carpeta. Las "
                       "ventanas se abren solo para consultar: no insertan, cambian ni borran.",
                       QMessageBox::NoButton, &window);
    notice.addButton("Aceptar", QMessageBox::AcceptRole);
    notice.exec();
  }
  // A procedure named in the options goes before the question for a warehouse, even when BODEGA is
  // blank.
  if (first) {
    window.start(*first);
  } else if (GLO.BODEGA.isBlank()) {
    window.start(warehouseChoice());
  }
  const int status = QApplication::exec();
  KILL();
  return status;
}

int main(int argc, char** argv) {
  std::optional<MenuChoice> first;
  Workplace workplace;
  try {
    const Options options = parseOptions(argc, argv);
    if (options.help) {
      fmt::print("{}", usage());
      return EXIT_SUCCESS;
    }
    if (options.version) {
      fmt::print("qarn1-host {}\n", version());
      return EXIT_SUCCESS;
    }
    first = firstChoice(options);
    workplace = enterWorkplace(options);
  } catch (const UsageError& error) {
    complain(fmt::format("{}\nUse --help para ver las opciones.", error.what()));
    return kUsageStatus;
  } catch (const std::exception& error) {
    complain(error.what());
    showFailure(error.what(), argv);
    return EXIT_FAILURE;
  }
  return run(workplace, first, argv);
}

}  // namespace
}  // namespace qarn1::host

int main(int argc, char** argv) { return qarn1::host::main(argc, argv); }
