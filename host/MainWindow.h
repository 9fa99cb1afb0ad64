#pragma once

#include <QMainWindow>

#include "host/KeyRelay.h"
#include "host/Launcher.h"
#include "host/Workplace.h"

class QLabel;
class QTreeWidget;

namespace qarn1::host {

/// Shows who works where, and offers the choices both as a menu and as a tree. Closing it ends the program, once the
/// other windows have closed.
class MainWindow : public QMainWindow {
 public:
  MainWindow(const QtScreen& screen, const Workplace& workplace);

  void start(const MenuChoice& choice);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void addMenus();
  QWidget* makeBanner(const Workplace& workplace);
  QTreeWidget* makeTree();
  void finished(const std::string& warehouse);
  void tell(const QString& text);
  bool losesChanges();

  const QtScreen& screen_;
  KeyRelay keyRelay_;
  Launcher launcher_;
  QLabel* warehouse_ = nullptr;
};

}  // namespace qarn1::host
