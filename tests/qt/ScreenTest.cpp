/*
 * Opens windows on a WindowManager, works them with the keys and mouse actions of `driver`, and
 * checks both what the screen shows and what the program's variables then hold. A test usually
 * calls `show` or `showRows`, which return while the window is still open, so that the steps after
 * them act on a live window. An entry or drop list is bound to one of the fixture's static strings
 * and is addressed by that string's name with a question mark before it, as "?NAME" is for `name`.
 * Menus, messages and file choosers are started through `driver.run` in the same way, and leave
 * their answers in locals captured by reference. Those locals must therefore outlive the call that
 * fills them.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QTreeView>
#include <latch>

#include "platform/classes/INIClass.h"
#include "platform/classes/WindowManager.h"
#include "platform/qt/Images.h"
#include "platform/qt/Keyboard.h"
#include "tests/driver/Hands.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;

class ScreenTest : public WindowTest {
 protected:
  /// Opens a window of these controls; `prepare` says what is particular to it.
  void show(const Controls& controls, const std::function<void(WindowManager&)>& prepare = nullptr) {
    // Captures by copy, because the window goes on running after `show` has returned and its
    // parameters are gone.
    driver.run([=] {
      WindowManager manager("Test", window("Prueba", controls));
      if (prepare) prepare(manager);
      manager.Run();
    });
  }

  // Gives one row per level, with its number from 1 as its only cell: levels {1, 2, 4, 2, 1} make
  // rows "1" to "5", so a test can tell by the text which rows remain visible.
  void showRows(ListStyle style, const std::vector<int>& levels) {
    show({list("?List", {column("", name, "@s20")}).style(style)}, [=](WindowManager& manager) {
      std::vector<ListRow> rows(levels.size());
      for (std::size_t number = 0; number < rows.size(); ++number) {
        rows[number].cells = {std::to_string(number + 1)};
        rows[number].level = levels[number];
      }
      manager.queueList("?List").show(rows);
    });
  }

  // Static, so that they outlive the windows that the fixture closes.
  static inline CString<21> name{"NAME"};
  static inline CString<21> other{"OTHER"};
  static inline CString<2> letter{"LETTER"};

  // The strings are shared by all tests of the fixture, so what one test typed would otherwise
  // show in the next one's window.
  void SetUp() override { name = other = letter = ""; }
};

TEST_F(ScreenTest, TheKeyboardJoinsDeadKeysAndTellsAltGrFromAlt) {
  Keyboard keyboard;
  // Renders the strokes of one key press: text as it is, other keys by name in angle brackets. One
  // `keyboard` serves all calls, since a dead key is held from one call to the next.
  const auto typed = [&](int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
    std::string result;
    for (const Keystroke& stroke : keyboard.read({QEvent::KeyPress, key, modifiers, text})) {
      result += stroke.types() ? stroke.text.toStdString() : "<" + stroke.name() + ">";
    }
    return result;
  };
  EXPECT_EQ(typed(Qt::Key_Dead_Acute), "");
  // Shift comes between the accent and its capital letter; it yields nothing and must not use up
  // the waiting accent.
  EXPECT_EQ(typed(Qt::Key_Shift), "");
  EXPECT_EQ(typed(Qt::Key_A, "A", Qt::ShiftModifier), "Á");
  typed(Qt::Key_Dead_Acute);
  // No accented q exists, so the held accent comes out as a character of its own before the
  // letter.
  EXPECT_EQ(typed(Qt::Key_Q, "q"), "'q");
  // AltGr arrives as the group switch modifier and still types its character, while Alt in the
  // next line makes a shortcut of the letter.
  EXPECT_EQ(typed(Qt::Key_At, "@", Qt::GroupSwitchModifier), "@");
  EXPECT_EQ(typed(Qt::Key_I, "i", Qt::AltModifier), "<Alt+I>");
  // With Ctrl held, a dead key starts no accent but is reported at once, as a shortcut.
  EXPECT_EQ(typed(Qt::Key_Dead_Acute, "", Qt::ControlModifier), "<Ctrl+'>");
  EXPECT_EQ(typed(Qt::Key_Backtab, "", Qt::ShiftModifier), "<Shift+Tab>");
  EXPECT_EQ(typed(Qt::Key_Return, "\r"), "<Enter>");
}

TEST_F(ScreenTest, KeysTypedWhileBusyReachTheWindowsAndQuestionsThatOpenLater) {
  // Holds the handler of "?Go" until the whole text has been typed, so that neither the form nor
  // the question exists yet when the keys arrive.
  std::latch typedAll(1);
  // Starts as an answer that the question does not offer, so that Yes can only come from the typed
  // "s".
  Answer given = Answer::Cancel;
  show({button("?Go", "&Ir"), entry(other, "@s20")}, [&](WindowManager& manager) {
    manager.onAccepted("?Go", [&] {
      typedAll.wait();
      WindowManager form("Form", window("Ficha", {entry(name, "@s20"), button("?OK", "Aceptar").asDefault()}));
      form.onAccepted("?OK", [&] { form.close(); });
      form.Run();
      given = ask("¿Seguro?", "", {Answer::Yes, Answer::No}, Answer::No);
    });
  });

  QWidget& first = *QApplication::activeWindow();
  pressKey(first, "Alt+I");
  // "Año 1" fills the form's entry and the line end presses its default button; "s" answers the
  // question with Yes, though No is its default; the tab and "fin" go to the first window, into
  // "?OTHER".
  typeText(first, "Año 1\ns\tfin");
  typedAll.count_down();
  driver.settle();

  EXPECT_EQ(name.text(), "Año 1");
  EXPECT_EQ(given, Answer::Yes);
  EXPECT_EQ(driver.text("?OTHER"), "fin");
}

TEST_F(ScreenTest, EnterInAnOpenDropListChoosesWithoutPressingTheDefaultButton) {
  int presses = 0;
  // The list alternates the text shown with the value stored: "Tres" stores T, and one step up to
  // "Dos" stores D.
  show({dropList(letter, "Uno|#U|Dos|#D|Tres|#T"), button("?OK", "Aceptar").asDefault()},
       [&](WindowManager& manager) { manager.onAccepted("?OK", [&] { ++presses; }); });
  driver.choose("?LETTER", 3);
  EXPECT_EQ(driver.text("?LETTER"), "Tres");
  driver.key("Up");
  EXPECT_EQ(letter.text(), "D");
  EXPECT_EQ(presses, 0);
}

TEST_F(ScreenTest, ADropListOpenedOnAValueItLacksHighlightsTheEntryThatKeysStartFrom) {
  show({dropList(letter, "Uno|#U|Dos|#D|Tres|#T"), button("?OK", "Aceptar").asDefault()});
  driver.key("Alt+Down");
  const QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  const auto* entries = popup->findChild<QAbstractItemView*>();
  ASSERT_NE(entries, nullptr);
  const QModelIndexList highlighted = entries->selectionModel()->selectedRows();
  ASSERT_EQ(highlighted.size(), 1);
  // Qt keeps the selection, which the user sees, apart from the current index, from which keys
  // move on. If the two differed, Enter could take another entry than the highlighted one.
  EXPECT_EQ(highlighted.front().row(), entries->currentIndex().row());
  EXPECT_EQ(highlighted.front().row(), 0);
  driver.key("Enter");
  EXPECT_EQ(letter.text(), "U");
  EXPECT_EQ(driver.text("?LETTER"), "Uno");
}

TEST_F(ScreenTest, TabSelectsAnEntrysTextAndACallKeepsWhatIsHalfTyped) {
  other = "viejo";
  show({entry(name, "@s20"), entry(other, "@s20")});
  // Left puts the cursor between a and b, and the hyphen must still land there after the empty
  // call, giving "a-b". The tab then selects "viejo" whole, so that "nuevo" replaces it instead of
  // being added to it.
  driver.keys("ab").key("Left").run([] {}).keys("-\tnuevo\t");
  EXPECT_EQ(name.text(), "a-b");
  EXPECT_EQ(other.text(), "nuevo");
}

TEST_F(ScreenTest, ATreeFoldsByMouseAndKeys) {
  showRows(ListStyle::Tree, {1, 2, 4, 2, 1});
  // Row 3 skips from level 2 to 4 and is shown at level 3, directly below its parent.
  EXPECT_THAT(driver.control("?List").levels, ElementsAre(1, 2, 3, 2, 1));
  // Folding row 2 hides the chosen row 3, so the highlight moves up to row 2.
  driver.choose("?List", 3).fold("?List", 2);
  EXPECT_THAT(driver.column("?List", 1), ElementsAre("1", "2", "4", "5"));
  EXPECT_EQ(driver.row("?List"), 2);
  driver.key("Down");
  EXPECT_THAT(driver.highlighted("?List"), ElementsAre("4"));
  // Row "4" has nothing to fold, so the first Left goes to its parent "1" and the second folds
  // that.
  driver.key("Left").key("Left");
  EXPECT_THAT(driver.column("?List", 1), ElementsAre("1", "5"));
  driver.key("Right");
  // Row "3" stays hidden: unfolding "1" leaves "2" folded as it was.
  EXPECT_THAT(driver.column("?List", 1), ElementsAre("1", "2", "4", "5"));
}

TEST_F(ScreenTest, ALargeTreeIsWalkedToItsEnd) {
  std::vector<int> levels;
  for (int number = 0; number < 10000; ++number) levels.push_back(1 + number % 5);
  showRows(ListStyle::Tree, levels);
  driver.fold("?List", 1).key("End");
  EXPECT_THAT(driver.highlighted("?List"), ElementsAre("10000"));
  // Levels run 1 to 5 over and over, so folding the first row hides the four below it: 10000 - 4 =
  // 9996.
  EXPECT_EQ(driver.row("?List"), 9996);
}

TEST_F(ScreenTest, MarksTurnOverWithAClickOrSpace) {
  showRows(ListStyle::Marks, {1, 1, 1});
  // Choosing marks rows 1 and 2, Space takes the mark off row 2 again, and Down with Space marks
  // row 3.
  driver.choose("?List", 1).choose("?List", 2).key("Space").key("Down").key("Space");
  EXPECT_THAT(driver.control("?List").marks, ElementsAre(true, false, true));
}

TEST_F(ScreenTest, APlaceIsRestoredOnlyOnAScreenThatExists) {
  // `show` names its manager "Test", which is the section that the place is read from: left, top,
  // width and height.
  settingsInForce()->Update("Test", "Posicion", "40,50,700,500");
  showRows(ListStyle::Plain, {1});
  EXPECT_THAT(driver.placement(), testing::FieldsAre(40, 50, 700, 500));
  driver.close();

  settingsInForce()->Update("Test", "Posicion", "2500,50,700,500");
  showRows(ListStyle::Plain, {1});
  // A left edge of 2500 is off the 1366 wide screen, so the window is centred instead. A width of
  // 700 centres at 333, and 2 * 333 + 700 = 1366; the tolerance of 20 allows 10 pixels either way.
  EXPECT_NEAR(2 * driver.placement().x + driver.placement().width, 1366, 20);
}

TEST_F(ScreenTest, AnOversizedWindowStillFitsTheScreenAndCanBeWorked) {
  Controls controls(60, label("Texto"));
  controls.push_back(entry(name, "@s20"));
  show(controls);
  EXPECT_LE(driver.placement().y + driver.placement().height, 768);
  // The entry comes after 60 labels, so it has to be reachable although the window is held to the
  // screen's height.
  driver.type("?NAME", "abajo");
  EXPECT_EQ(name.text(), "abajo");
}

TEST_F(ScreenTest, MenuAndFileChooserAnswerOrAreDismissed) {
  std::optional<int> item;
  const auto offer = [&] { item = popupMenu({"&Uno", "&Dos"}); };
  show({entry(name, "@s20")});
  driver.run(offer).chooseMenuItem("Dos");
  EXPECT_EQ(item, 1);
  driver.run(offer).key("Enter");
  EXPECT_EQ(item, 0) << "it opens on its first entry";
  driver.run(offer).key("Down").key("Enter");
  EXPECT_EQ(item, 1);
  driver.run(offer).key("Esc");
  // `item` still held 1, so an empty value shows that Esc itself was answered.
  EXPECT_EQ(item, std::nullopt);

  const std::string photo = database.folder() + "/foto.png";
  ASSERT_TRUE(defaultImage().save(QString::fromStdString(photo)));
  std::optional<std::string> file;
  const auto browse = [&] { file = chooseFile("Foto", database.folder(), {"Imágenes (*.png)"}); };
  driver.run(browse).chooseFile(photo);
  EXPECT_EQ(file, photo);
  driver.run(browse).chooseFile("");
  EXPECT_EQ(file, std::nullopt);

  // Sizes and dates as every other window shows them, whatever the machine's locale, in columns that hold them.
  driver.run(browse);
  QTreeView* details = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* chooser = qobject_cast<QFileDialog*>(window); chooser && chooser->isVisible()) {
      details = chooser->findChild<QTreeView*>("treeView");
    }
  }
  ASSERT_NE(details, nullptr);
  const QAbstractItemModel& shown = *details->model();
  // The chooser's model reads the folder in the background, so the row may not be there at first.
  ASSERT_TRUE(driver.waitUntil([&] { return shown.rowCount(details->rootIndex()) == 1; }));
  const QModelIndex row = shown.index(0, 0, details->rootIndex());
  const QFileInfo info(QString::fromStdString(photo));
  const auto cell = [&](int column) { return shown.data(row.siblingAtColumn(column)).toString().toStdString(); };
  EXPECT_EQ(cell(3), info.lastModified().toString("dd.MM.yyyy HH:mm").toStdString());
  EXPECT_EQ(cell(1), QLocale(QLocale::Spanish, QLocale::Colombia)
                         .formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat)
                         .toStdString());
  // QTreeView makes `sizeHintForColumn` protected, while its base class has it public; hence the
  // call through the base.
  const QAbstractItemView& view = *details;
  for (int column = 0; column < 4; ++column) {
    EXPECT_GE(details->columnWidth(column), view.sizeHintForColumn(column)) << column;
    EXPECT_GE(details->columnWidth(column), details->header()->sectionSizeHint(column)) << column;
  }
  driver.chooseFile("");

  EXPECT_FALSE(loadImage("C:\\fotos\\NoBrel.JPG").isNull());
  EXPECT_TRUE(loadImage(database.address()).isNull());
}

TEST_F(ScreenTest, AMessageIsWideEnoughForItsCaption) {
  // A window's title in the caption, as errors have it, is not cut short by the title bar's own buttons.
  const std::string caption = "Error en Registro de Proveedores que Suministran el Grupo";
  show({entry(name, "@s20")});
  driver.run([&] { message("Ya existe.", caption, MessageIcon::Error); });
  QWidget* box = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowTitle().toStdString() == caption) box = window;
  }
  ASSERT_NE(box, nullptr);
  QFont bold = box->font();
  bold.setBold(true);
  // The title is measured in bold, as a title bar may draw it, with 100 pixels more for the
  // buttons.
  EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(QString::fromStdString(caption)) + 100);
  driver.key("Enter");
}

TEST_F(ScreenTest, ATablesListFillsItsRoomAndScrollsOverTheWholeTable) {
  for (int code = 10; code < 100; ++code) {
    sql("INSERT INTO ETN (COMPANIA, BODEGA, ESTANTE) VALUES ('01', '01', '" + std::to_string(code) + "')");
  }
  driver.open("BrwETN");
  const auto firstCode = [&] { return std::stoi(driver.column("?Browse:1", 1).front()); };
  const std::size_t page = driver.rows("?Browse:1").size();
  driver.resize(driver.placement().width, driver.placement().height + 100);
  EXPECT_GT(driver.rows("?Browse:1").size(), page);

  driver.wheel("?Browse:1", 2);
  // Codes start at 10, so two notches of three rows each bring 16 to the top.
  EXPECT_EQ(firstCode(), 16);
  driver.dragThumb("?Browse:1", 1);
  EXPECT_EQ(driver.column("?Browse:1", 1).back(), "99");
  // Back at the start the rows are 10, 11 and 12, so the third opens the form on 12.
  driver.dragThumb("?Browse:1", 0).doubleClick("?Browse:1", 3);
  EXPECT_EQ(driver.text("?ETN:ESTANTE"), "12");

  {
    // A second session opens and ends while the first has its form open, and must leave that form
    // on top.
    WindowDriver second;
    second.open("BrwETN").key("End");
    EXPECT_EQ(second.highlighted("?Browse:1").front(), "99");
  }
  EXPECT_EQ(driver.settle().top(), "Qarn1:FrmETN");
}

}  // namespace
}  // namespace qarn1
