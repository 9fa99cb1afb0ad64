/*
 * Brings scenes, clipboard text and documents from the procedure threads to Qt's main thread. A
 * scene is queued for mainThread_, where apply creates, updates or erases the station's view; the
 * map of views has no lock and relies on being used there alone. Opening a document crosses over
 * too, but its caller waits for the result.
 */
#include "platform/qt/QtScreen.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyle>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <future>

#include "platform/qt/Handover.h"
#include "platform/qt/Icons.h"
#include "platform/qt/Mail.h"
#include "platform/qt/Posting.h"
#include "platform/qt/StationView.h"
#include "platform/window/Station.h"

namespace qarn1 {

QtScreen::QtScreen() {
  QApplication::setStyle("Fusion");
  QPalette palette = QApplication::style()->standardPalette();
  palette.setColor(QPalette::Highlight, QColor(0x2a, 0x6f, 0xb8));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xf3, 0xf6, 0xfa));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8c, 0x8c, 0x8c));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0x9a, 0x9a));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0x9a, 0x9a));
  QApplication::setPalette(palette);
  QApplication::setWindowIcon(applicationIcon());

  const QLocale spanish(QLocale::Spanish, QLocale::Colombia);
  QLocale::setDefault(spanish);
  if (translator_.load(spanish, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&translator_);
  }
  setScreen(this);
}

QtScreen::~QtScreen() {
  setScreen(nullptr);
  // Destroying the views retires their windows to Handover, so deleteRetired has to come after
  // this.
  stations_.clear();
  Handover::deleteRetired();
}

void QtScreen::show(std::shared_ptr<Station> station, Scene scene) {
  postTo(mainThread_, [this, station = std::move(station), scene = std::move(scene)] { apply(station, scene); });
}

void QtScreen::apply(const std::shared_ptr<Station>& station, const Scene& scene) {
  auto& view = stations_[station.get()];
  if (!view) view = std::make_unique<StationView>(station);
  view->apply(scene);
  // A station that waits with nothing left to show loses its view; its next scene makes a new one.
  if (scene.waiting && view->isEmpty()) stations_.erase(station.get());
}

void QtScreen::setClipboard(std::string text) {
  postTo(mainThread_, [text = std::move(text)] { QApplication::clipboard()->setText(QString::fromStdString(text)); });
}

OpenResult QtScreen::openDocument(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  // For "/a/b.txt", a missing "/a" gives PathNotFound, and a missing file in an existing "/a"
  // gives FileNotFound. An empty path counts as a missing file.
  if (!file.exists()) return path.empty() || file.dir().exists() ? OpenResult::FileNotFound : OpenResult::PathNotFound;
  if (!file.isReadable()) return OpenResult::AccessDenied;

  // The lambda refers to this function's locals, which stay alive because launched.get() blocks
  // until the task has run. The shared pointer lets the queued call be copied, which a
  // packaged_task cannot be.
  const auto launching = std::make_shared<std::packaged_task<bool()>>([&] { return launch(file.absoluteFilePath()); });
  std::future<bool> launched = launching->get_future();
  // On the main thread the task runs directly: queued, it would wait for an event loop that get()
  // is blocking.
  if (QThread::currentThread() == mainThread_.thread()) {
    (*launching)();
  } else {
    postTo(mainThread_, [launching] { (*launching)(); });
  }
  return launched.get() ? OpenResult::Opened : OpenResult::NoProgram;
}

bool QtScreen::launch(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

bool QtScreen::composeMail(const std::string& subject, const std::vector<std::string>& attachments) {
  return startMailProgram(subject, attachments);
}

bool QtScreen::holdsChanges() const {
  return std::ranges::any_of(stations_, [](const auto& station) { return station.second->holdsChanges(); });
}

void QtScreen::closeAll() const {
  // Placements are told while the windows are still where the user left them.
  for (const auto& [station, view] : stations_) view->tellPlacements();
  Station::closeAll();
}

StationView* QtScreen::viewOf(const Station& station) const {
  const auto found = stations_.find(&station);
  return found == stations_.end() ? nullptr : found->second.get();
}

}  // namespace qarn1
