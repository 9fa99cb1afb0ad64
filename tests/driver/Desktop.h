#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/INIClass.h"
#include "platform/qt/QtScreen.h"

class QApplication;

namespace qarn1 {

/// A screen that only notes which documents it was asked to open.
class RecordingScreen : public QtScreen {
 public:
  const std::vector<std::string>& documents() const { return documents_; }

 protected:
  bool launch(const QString& path) override;

 private:
  std::vector<std::string> documents_;
};

/// What all drivers share: Qt on an offscreen display of 1366 by 768, and a settings file that starts empty.
class Desktop {
 public:
  /// It lasts for as long as someone holds it.
  static std::shared_ptr<Desktop> shared();
  Desktop();
  ~Desktop();

  RecordingScreen& screen() { return screen_; }
  /// Runs the event loop until the condition holds. False when it still does not after a long time.
  bool waitUntil(const std::function<bool()>& condition);

 private:
  QTemporaryDir folder_;
  std::unique_ptr<QApplication> application_;
  RecordingScreen screen_;
  INIClass settings_;
  INIClass* earlierSettings_;
};

}  // namespace qarn1
