#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "platform/qt/Handover.h"
#include "tests/driver/Hands.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using TypingAhead = WindowTest;

/// A window outside every thread, as the host's own is, that notes the text it is given.
class Beneath : public QWidget {
 public:
  std::string typed;

 protected:
  void keyPressEvent(QKeyEvent* event) override { typed += event->text().toStdString(); }
};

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

}  // namespace
}  // namespace qarn1
