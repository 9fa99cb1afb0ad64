/*
 * Builds the main window and turns what the user picks, in the menus or in the tree, into choices
 * for the launcher. Both are filled from the same menu, and both end in start(), which tells the
 * user when a choice cannot run now. The launcher reports back on the main thread when a choice
 * starts, is refused or ends. Leaving goes through closeEvent, and if choices are still running,
 * the last call of finished() completes it.
 */
#include "host/MainWindow.h"

#include <fmt/format.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "host/Options.h"
#include "platform/qt/Placing.h"
#include "platform/qt/QtScreen.h"
#include "platform/window/Control.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Help.h"

namespace qarn1::host {
namespace {

constexpr const char* kHelpTopic = "Qarn1_Principal";
constexpr const char* kTitle = "Qarn1 - Artículos e Inventarios";

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The role becomes the object name, by which the banner's style sheet picks the font and colour.
// As plain text, a company name with a "<" in it is not read as markup.
QLabel* plainLabel(const QString& content, const char* role) {
  auto* label = new QLabel(content);
  label->setTextFormat(Qt::PlainText);
  label->setObjectName(role);
  return label;
}

/// A menu holds the keyboard while it is open. Closing would destroy its native window, and with it the keys that a
/// fast typist has already sent there, so it only hides.
class LastingMenu : public QMenu {
 public:
  // The bar is made the parent because adding a menu to a bar does not hand over its ownership.
  LastingMenu(const QString& title, QMenuBar& bar) : QMenu(title, &bar) { bar.addMenu(this); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    hide();
  }
};

// Help runs like any other choice, on a thread of its own, so the main window stays usable beside
// it. Its label is empty, which spares it the check of the user's rights, and it can be opened
// before there is a warehouse.
MenuChoice helpChoice() {
  const auto show = [] {
    addHelp(kHelpTopic,
            "Elija una opción en el menú (Alt y la letra subrayada) o en la lista (flechas y Enter).\n"
            "Cada opción abre su propia ventana, y puede tener varias abiertas a la vez.\n"
            "Las opciones que terminan en «…» piden primero el artículo o el tercero.\n"
            "Se trabaja en una bodega a la vez: para cambiarla, cierre antes las demás ventanas.");
    helpOnTheMenu(kHelpTopic, kTitle);
  };
  return {"", "", "", show, Warehouse::NotNeeded};
}

/// Qt hands the Enter that activates an item on to the tree's parents, where it would pass for a key typed ahead.
class ChoiceTree : public QTreeWidget {
  void keyPressEvent(QKeyEvent* event) override {
    // The base class goes first, as it activates the item and then leaves the key unaccepted. By
    // that time the relay already points at the new station, so an Enter that went on to the
    // parent would be held and sent to the window being opened.
    QTreeWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
  }
};

}  // namespace

MainWindow::MainWindow(const QtScreen& screen, const Workplace& workplace) : screen_(screen), keyRelay_(screen, *this) {
  setWindowTitle(kTitle);
  // Called before the launcher's start() returns, so that keys typed from then on are held for the
  // window to come.
  launcher_.onStarted = [this](std::weak_ptr<Station> station) { keyRelay_.relayTo(std::move(station)); };
  launcher_.onRefused = [this](const MenuChoice& choice) {
    statusBar()->showMessage(text("No tiene permiso para abrir «" + withoutMnemonic(choice.text) + "»."));
  };
  launcher_.onFinished = [this](const std::string& warehouse) { finished(warehouse); };
  addMenus();

  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addWidget(makeBanner(workplace));
  QTreeWidget* tree = makeTree();
  layout->addWidget(tree, 1);
  setCentralWidget(content);
  tree->setFocus();

  statusBar()->addPermanentWidget(new QLabel("Enter: abrir    F1: ayuda    Ctrl+Q: salir"));
  // On a small screen the window starts no larger than there is room for.
  resize(QSize(980, 680).boundedTo(largestSize(*this)));
}

void MainWindow::addMenus() {
  QMenu* system = new LastingMenu("&Sistema", *menuBar());
  QAction* help = system->addAction("&Ayuda", this, [this] { start(helpChoice()); });
  help->setShortcuts({Qt::Key_F1, Qt::ALT | Qt::Key_F11});  // as in every other window
  system->addAction("Acerca &de Qarn1", this, [this] {
    QMessageBox::about(this, "Acerca de Qarn1",
                       text(fmt::format("Qarn1 - Artículos e Inventarios\nVersión {}", version())));
  });
  system->addSeparator();
  // Leaves by way of closeEvent, so unsaved forms are asked about just as when the window is
  // closed by its frame.
  system->addAction("&Salir", Qt::CTRL | Qt::Key_Q, this, &QWidget::close);

  for (const MenuSection& section : menu()) {
    QMenu* entries = new LastingMenu(text(section.title), *menuBar());
    for (const MenuChoice& choice : section.choices) {
      if (choice.startsGroup) entries->addSeparator();
      // The action keeps a reference to the choice, as the tree keeps pointers, so what menu()
      // returns must outlive this window.
      entries->addAction(text(choice.text), this, [this, &choice] { start(choice); })->setStatusTip(text(choice.hint));
    }
  }
}

QWidget* MainWindow::makeBanner(const Workplace& workplace) {
  auto* banner = new QFrame;
  banner->setStyleSheet(
      "QFrame { background: #1f4e79; } QLabel { color: white; }"
      "#title { font-size: 16pt; font-weight: bold; } #caption { color: #b7d3ee; } #fact { font-weight: bold; }");
  auto* grid = new QGridLayout(banner);
  grid->setContentsMargins(18, 14, 18, 14);
  grid->setHorizontalSpacing(32);
  grid->setVerticalSpacing(2);
  // The title spans all columns of row 0, and row 1 is only a gap. Each fact then takes a column
  // of its own, with its caption in row 2 and its value in row 3.
  grid->addWidget(plainLabel("Artículos e Inventarios", "title"), 0, 0, 1, -1);
  grid->setRowMinimumHeight(1, 8);

  int column = 0;
  const auto addFact = [&](const char* caption, const std::string& value) {
    QLabel* fact = plainLabel(text(value), "fact");
    // A long name wraps and does not force the window wider.
    fact->setWordWrap(true);
    grid->addWidget(plainLabel(caption, "caption"), 2, column);
    grid->addWidget(fact, 3, column++, Qt::AlignTop);
    return fact;
  };
  addFact("Compañía", workplace.company);
  // The only fact that is kept, because finished() rewrites it when the warehouse may have
  // changed.
  warehouse_ = addFact("Bodega", workplace.warehouse);
  addFact("Período", workplace.period);
  addFact("Usuario", workplace.user);
  addFact("Base de datos", workplace.database);
  // Company and warehouse share the spare width; the other facts take what they need.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return banner;
}

QTreeWidget* MainWindow::makeTree() {
  auto* tree = new ChoiceTree;
  tree->setColumnCount(2);
  tree->setHeaderHidden(true);
  tree->setFrameShape(QFrame::NoFrame);
  tree->setAllColumnsShowFocus(true);
  tree->setStyleSheet("QTreeView::item { padding: 3px 12px 3px 2px; }");
  QFont bold = tree->font();
  bold.setBold(true);

  // Only choices are entered here, not the section headings, so activating a heading finds null
  // and starts nothing.
  QHash<const QTreeWidgetItem*, const MenuChoice*> choices;
  for (const MenuSection& section : menu()) {
    auto* heading = new QTreeWidgetItem(tree, {text(withoutMnemonic(section.title))});
    heading->setFont(0, bold);
    for (const MenuChoice& choice : section.choices) {
      auto* item = new QTreeWidgetItem(heading, {text(withoutMnemonic(choice.text)), text(choice.hint)});
      choices.insert(item, &choice);
    }
  }
  tree->expandAll();
  // Comes after expanding, since the width is taken from the items that are shown.
  tree->resizeColumnToContents(0);
  // Enter opens the first choice right away, without an arrow key first. This needs a first
  // section in the menu.
  tree->setCurrentItem(tree->topLevelItem(0)->child(0));
  connect(tree, &QTreeWidget::itemActivated, this, [this, choices](QTreeWidgetItem* item) {
    if (const MenuChoice* choice = choices.value(item)) start(*choice);
  });
  return tree;
}

void MainWindow::start(const MenuChoice& choice) {
  switch (launcher_.start(choice)) {
    case Launcher::Outcome::OtherWindowsOpen:
      tell("Cierre las demás ventanas antes de cambiar de bodega.");
      break;
    case Launcher::Outcome::ChoosingWarehouse:
      tell("Termine primero de elegir la bodega.");
      break;
    case Launcher::Outcome::Started:
      // Takes away an earlier notice, such as that of a refused choice.
      statusBar()->clearMessage();
      break;
    // Nothing is said here, as the status bar already tells what is being waited for.
    case Launcher::Outcome::Quitting:
      break;
  }
}

void MainWindow::tell(const QString& notice) {
  auto* box = new QMessageBox(QMessageBox::Information, "Bodega", notice, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Returns at once, unlike exec(), so the box must live on the heap and delete itself when
  // closed.
  box->open();
}

void MainWindow::finished(const std::string& warehouse) {
  warehouse_->setText(text(warehouse));
  // The launcher has removed the ended thread before it calls this, so the last one to end while
  // quitting finds it idle and ends the program.
  if (launcher_.isQuitting() && launcher_.isIdle()) QApplication::exit();
}

/// Whether the user, told that a form holds what was typed and not saved, still wants to leave.
bool MainWindow::losesChanges() {
  QMessageBox box(QMessageBox::Warning, "Salir de Qarn1",
                  "Hay formularios con datos que no se han guardado.\nSi sale ahora, se perderán.",
                  QMessageBox::NoButton, this);
  QPushButton* leave = box.addButton("&Salir sin guardar", QMessageBox::DestructiveRole);
  // Enter and Escape both come down to staying; only a deliberate press of the other button loses
  // the data.
  box.setDefaultButton(box.addButton("&Volver", QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == leave;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Asked only on the first attempt. Once quitting has begun, the windows are already being
  // cancelled and there is nothing left to decide.
  if (!launcher_.isQuitting() && screen_.holdsChanges() && !losesChanges()) {
    event->ignore();
    return;
  }
  // From here on the launcher refuses new choices, so the number of running threads can only fall.
  launcher_.closeAll(screen_);
  if (launcher_.isIdle()) {
    QApplication::exit();
  } else {
    statusBar()->showMessage("Esperando a que terminen los procesos en curso…");
    // The window stays open while threads run. With two left, the first to end changes nothing and
    // the second makes finished() exit.
    event->ignore();
  }
}

}  // namespace qarn1::host
