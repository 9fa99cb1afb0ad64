#pragma once

#include <QObject>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/QtPress.h"
#include "platform/window/Screen.h"

namespace qarn1 {

class StationView;

/// The screen, drawn with Qt Widgets. Make one on the main thread, after the QApplication: it installs itself and sets
/// the style, the language and the locale. It must outlive the procedure threads, and they need the event loop to run
/// until they have ended.
class QtScreen : public Screen {
 public:
  QtScreen();
  ~QtScreen() override;

  // From the procedure threads.
  void show(std::shared_ptr<Station> station, Scene scene) override;
  void setClipboard(std::string text) override;
  OpenResult openDocument(const std::string& path) override;
  bool composeMail(const std::string& subject, const std::vector<std::string>& attachments) override;
  Press& press() override { return press_; }

  // From the main thread.
  /// Null while the station has shown nothing since its last procedure returned.
  StationView* viewOf(const Station& station) const;
  /// A form holds changes that closing every window would lose.
  bool holdsChanges() const;
  /// Closes every window of every thread as cancelled, as Station::closeAll does, where each is now.
  void closeAll() const;

 protected:
  /// Hands a readable file to the desktop, on the main thread. False when no program takes it.
  virtual bool launch(const QString& path);

 private:
  void apply(const std::shared_ptr<Station>& station, const Scene& scene);

  QTranslator translator_;
  QtPress press_;
  std::map<const Station*, std::unique_ptr<StationView>> stations_;
  QObject mainThread_;  // what is queued for it dies with it
};

}  // namespace qarn1
