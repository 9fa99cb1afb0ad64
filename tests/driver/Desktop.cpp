/*
 * Starts Qt once for all the drivers on an offscreen display, with its files in a temporary
 * folder, and gives them a way to wait. shared() hands out one Desktop for as long as someone
 * holds it; creating it starts the application and puts its settings in force, and destroying it
 * restores the earlier ones. waitUntil() runs the event loop by hand, since no exec() does so
 * here.
 */
#include "tests/driver/Desktop.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTimer>
#include <chrono>

#include "platform/classes/WindowManager.h"

namespace qarn1 {
namespace {

constexpr auto kPatience = std::chrono::seconds(100);

void logUnlessOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith("This plugin does not support") || text.contains("XDG_RUNTIME_DIR")) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// The platform plugin and its display are read from the environment when QApplication is
// constructed, so the file must be complete and the variable set before that.
std::unique_ptr<QApplication> startQt(const QTemporaryDir& folder) {
  QFile display(folder.filePath("display.json"));
  if (!display.open(QFile::WriteOnly)) throw std::runtime_error("cannot write " + display.fileName().toStdString());
  display.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1366, "height": 768,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  display.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(display.fileName()));
  qInstallMessageHandler(logUnlessOffscreenNoise);

  // QApplication keeps references to these, so they must live as long as it does. Hence static and
  // not local.
  static int count = 1;
  static char name[] = "qarn1-driver";
  static char* arguments[] = {name, nullptr};
  auto application = std::make_unique<QApplication>(count, arguments);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());  // the file chooser keeps some
  return application;
}

}  // namespace

bool RecordingScreen::launch(const QString& path) {
  documents_.push_back(path.toStdString());
  // Reports success, so the caller goes on as if the document had been opened.
  return true;
}

std::shared_ptr<Desktop> Desktop::shared() {
  // A weak pointer, so that this variable does not itself keep the desktop alive. After the last
  // holder lets go, the next call makes a new one.
  static std::weak_ptr<Desktop> current;
  std::shared_ptr<Desktop> desktop = current.lock();
  if (!desktop) current = desktop = std::make_shared<Desktop>();
  return desktop;
}

Desktop::Desktop()
    : application_(startQt(folder_)),
      settings_(folder_.filePath("Qarn1.INI").toStdString()),
      earlierSettings_(settingsInForce()) {
  setSettingsInForce(&settings_);
}

Desktop::~Desktop() { setSettingsInForce(earlierSettings_); }

bool Desktop::waitUntil(const std::function<bool()>& condition) {
  QTimer patience;
  patience.setSingleShot(true);
  patience.start(kPatience);
  while (patience.isActive()) {
    QApplication::processEvents();
    // processEvents() leaves out the deletions asked for with deleteLater(), so without this line
    // closed windows would stay in existence.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!condition()) {
      // Sleeps until something happens. The timer also ends this sleep, so a condition that never
      // comes true cannot block here for good.
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
      continue;
    }
    // A list that was just laid out may still have its size to report.
    QApplication::processEvents();
    // The condition must still hold after one more round of events, or the waiting goes on.
    if (condition()) return true;
  }
  return false;
}

}  // namespace qarn1
