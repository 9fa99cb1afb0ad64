#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <memory>
#include <vector>

namespace qarn1 {
class QtScreen;
class Station;
}  // namespace qarn1

namespace qarn1::host {

/// Passes the keys typed right after a menu choice on to the window that the choice opens. They reach the main
/// window, because the new one does not exist yet, or has not been given the keyboard.
class KeyRelay : public QObject {
 public:
  KeyRelay(const QtScreen& screen, QWidget& mainWindow);

  /// From now until the user comes back to the main window, or the station's thread ends.
  void relayTo(std::weak_ptr<Station> station);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isInMainWindow(const QObject* object) const;
  bool isTheStations(const QWidget& widget) const;
  void deliver();

  const QtScreen& screen_;
  QWidget& mainWindow_;
  std::weak_ptr<Station> station_;
  std::vector<std::unique_ptr<QKeyEvent>> held_;
  bool keyboardLeft_ = false;
};

}  // namespace qarn1::host
