#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <latch>

#include "platform/classes/WindowManager.h"
#include "platform/qt/Handover.h"
#include "platform/window/Message.h"
#include "tests/driver/Hands.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

/// Notes when the last key was struck, on the clock of the key events themselves.
class KeyClock : public QObject {
 public:
  KeyClock() { qApp->installEventFilter(this); }
  quint64 lastStrike = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
      lastStrike = static_cast<QKeyEvent*>(event)->timestamp();
    }
    return false;
  }
};

/// Text that the clerk typed at `typedAt`, and that reaches the program only now, as it does on a machine that is too
/// busy to read the keys as they come.
void typeLate(QWidget& window, std::string_view text, quint64 typedAt) {
  for (const QChar character : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
    const int key = character == '\t'   ? static_cast<int>(Qt::Key_Tab)
                    : character == '\n' ? static_cast<int>(Qt::Key_Return)
                                        : character.toUpper().unicode();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key, Qt::NoModifier, QString(character));
      event.setTimestamp(typedAt);
      QApplication::sendEvent(window.windowHandle(), &event);
    }
  }
}

/// A window outside every thread, as the host's own is, that notes the text it is given, and the keys that type none.
class Beneath : public QWidget {
 public:
  std::string typed;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QString text = event->text().isEmpty() ? "<" + QKeySequence(event->key()).toString() + ">" : event->text();
    typed += text.toStdString();
  }
};

/// Opens the other window with Enter, which at once takes the keyboard, and passes it the keys that still come here, as
/// the host's window does for the window that a choice of its menu opens.
class Opener : public QWidget {
 public:
  explicit Opener(QWidget& other) : other_(other) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Enter) {
      other_.show();
      other_.activateWindow();
      while (QApplication::activeWindow() != &other_) QApplication::processEvents();
    } else if (other_.isVisible()) {
      QApplication::sendEvent(&other_, event);
    }
  }

 private:
  QWidget& other_;
};

class TypingAhead : public WindowTest {
 protected:
  static inline CString<21> code{"CODE"};
  static inline CString<21> description{"DESCRIPTION"};
  static inline CString<6> amount{"AMOUNT"};

  void SetUp() override { code = description = amount = ""; }
};

/// A code that is taken, or an amount that does not read, stops a clerk who types a whole form from paper. What was
/// typed before the screen told so was meant for the fields after it, however late a busy machine passes it on: it
/// neither closes the message nor lands in the refused field. What is typed once the stop has shown is taken.
TEST_F(TypingAhead, KeysTypedBeforeAStopShowedAreDroppedHoweverLateTheyArrive) {
  const struct {
    std::string_view typed;  // ending in the key that meets the stop
    bool tells;              // with a message, rather than a refusal of the field
    std::string_view left;   // the code and what the amount shows
    std::string_view correction;
    std::string_view saved;
  } cases[] = {{"A1\t", true, "A1|", "C3\t1\tJarabe\n", "C3|1|Jarabe"},
               {"B2\t1,2,3\t", false, "B2|1,2,3", "2\tJarabe\n", "B2|2|Jarabe"}};
  for (const auto& [typed, tells, left, correction, saved] : cases) {
    SCOPED_TRACE(typed);
    SetUp();
    bool completed = false;
    driver.run([&] {
      WindowManager form("Form", window("Ficha", {entry(code, "@s20"), entry(amount, "@n5"), entry(description, "@s20"),
                                                  button("?OK", "&Aceptar").asDefault()}));
      form.onAccepted("?CODE", [&] {
        if (code.text() != "A1") return;
        message("Articulo A1 Ya Existe", "Revise");
        form.select("?CODE");
      });
      form.onAccepted("?OK", [&] {
        completed = true;
        form.close(Response::Completed);
      });
      form.Run();
    });
    const KeyClock clock;
    QWidget& form = *QApplication::activeWindow();
    driver.keys(typed);
    ASSERT_EQ(driver.message().empty(), !tells);

    typeLate(form, " Jarabe\tFrasco 120\t\n", clock.lastStrike + 5);
    driver.settle();
    EXPECT_EQ(driver.message().empty(), !tells) << "no key typed ahead closes the message";
    if (tells) driver.key("Enter");
    EXPECT_FALSE(completed);
    EXPECT_EQ(code.text() + "|" + driver.text("?AMOUNT"), left);
    EXPECT_EQ(driver.text("?DESCRIPTION"), "");

    driver.keys(correction);
    EXPECT_TRUE(completed);
    EXPECT_EQ(code.text() + "|" + amount.text() + "|" + description.text(), saved);
  }
}

/// Under X the menu key comes twice: as a key, which offers the list's menu, and first as a request for the menu of
/// what has the focus, which in an entry would open Qt's own menu of the entry over the window's.
TEST_F(TypingAhead, TheMenuKeyOpensNoMenuOfAnEntrysOwn) {
  driver.run([] { WindowManager("Form", window("Ficha", {entry(code, "@s20")})).Run(); });
  QWidget& entry = *QApplication::focusWidget();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, entry.rect().center(),
                            entry.mapToGlobal(entry.rect().center()));
  QApplication::sendEvent(&entry, &request);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

/// A hand-over that has passed on every key it held is done: the keys that come after it, in the same batch of events
/// as its last turn, are the window's own.
TEST_F(TypingAhead, AFinishedHandOverLetsTheKeysAfterItThrough) {
  Beneath beneath;
  beneath.show();
  beneath.activateWindow();
  ASSERT_TRUE(driver.waitUntil([&] { return QApplication::activeWindow() == &beneath; }));
  Handover::handOn({}, beneath);
  QTimer typing;  // its turn comes right after the hand-over's
  typing.setSingleShot(true);
  typing.callOnTimeout([&] { typeText(beneath, "PT010"); });
  typing.start(0);
  EXPECT_TRUE(driver.waitUntil([&] { return beneath.typed == "PT010"; })) << beneath.typed;
}

/// A key for a shortcut of the window beneath, typed while the keys typed before it are still being passed on, takes
/// its turn behind them, as any other key does.
TEST_F(TypingAhead, AShortcutTypedDuringAHandOverWaitsForTheKeysBeforeIt) {
  Beneath beneath;
  QAction shortcut(&beneath);
  shortcut.setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
  beneath.addAction(&shortcut);
  QObject::connect(&shortcut, &QAction::triggered, [&] { beneath.typed += "<Alt+X>"; });
  beneath.show();
  beneath.activateWindow();
  ASSERT_TRUE(driver.waitUntil([&] { return QApplication::activeWindow() == &beneath; }));
  Handover::handOn({{Qt::Key_A, Qt::NoModifier, "a"}}, beneath);
  pressKey(beneath, "Alt+X");
  EXPECT_TRUE(driver.waitUntil([&] { return beneath.typed == "a<Alt+X>"; })) << beneath.typed;
}

/// The dead key of an accent reaches a thread's last window as it closes, and the keys after it the window that the
/// clerk comes back to. It joins the letter after it there; a key that takes no accent goes on without it, as the
/// desktop's own composing has it.
TEST_F(TypingAhead, AnAccentTypedAsTheLastWindowClosesJoinsTheLetterTypedInTheWindowBeneath) {
  const struct {
    std::vector<std::string_view> after;
    std::string_view given;
  } cases[] = {{{"a"}, "xá"}, {{"Shift+E"}, "xÉ"}, {{"Tab", "y"}, "x<Tab>y"}, {{"Esc", "e"}, "x<Esc>e"}};
  for (const auto& [after, given] : cases) {
    SCOPED_TRACE(given);
    Beneath beneath;
    beneath.show();
    beneath.activateWindow();
    ASSERT_TRUE(driver.waitUntil([&] { return QApplication::activeWindow() == &beneath; }));
    std::latch typed(1);
    driver.run([&] {
      WindowManager manager("Test", window("Prueba", {button("?Go", "&Ir"), entry(code, "@s20")}));
      manager.onAccepted("?Go", [&] {
        typed.wait();
        manager.close();
      });
      manager.Run();
    });
    QWidget& closing = *QApplication::activeWindow();
    pressKey(closing, "Alt+I");
    pressKey(closing, "x");
    pressDeadKey(closing, Qt::Key_Dead_Acute);
    typed.count_down();
    driver.settle();
    for (const std::string_view key : after) pressKey(beneath, key);
    const auto length = [](std::string_view text) {
      return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size();
    };
    ASSERT_TRUE(driver.waitUntil([&] { return length(beneath.typed) >= length(given); })) << beneath.typed;
    EXPECT_EQ(beneath.typed, given);
  }
}

/// A key passed on may open a window that takes the keyboard, as a choice of the host's menu does: the keys passed on
/// after it go on at once, before those that the clerk types into the new window.
TEST_F(TypingAhead, AHandOverGoesOnWhenAKeyItPassedOnOpensAWindow) {
  Beneath opened;
  Opener beneath(opened);
  beneath.show();
  beneath.activateWindow();
  ASSERT_TRUE(driver.waitUntil([&] { return QApplication::activeWindow() == &beneath; }));
  Handover::handOn({{Qt::Key_Enter, Qt::NoModifier, "\r"}, {Qt::Key_A, Qt::NoModifier, "a"}}, beneath);
  ASSERT_TRUE(driver.waitUntil([&] { return QApplication::activeWindow() == &opened; }));
  typeText(opened, "b");
  EXPECT_TRUE(driver.waitUntil([&] { return opened.typed == "ab"; })) << opened.typed;
}

}  // namespace
}  // namespace qarn1
