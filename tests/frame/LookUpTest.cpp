#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

/// The item-class form, whose pharmaceutical form is a code with its "..." button, followed by an entry.
class LookUps : public WindowTest {
 protected:
  static constexpr const char* kCode = "?GSI:FOR_FAR";
  static constexpr const char* kNext = "?GSI:CONCENTRA";

  LookUps() {
    sql("INSERT INTO FFO VALUES ('JAR', 'Jarabe'), ('TAB', 'Tableta')");
    driver.open("FrmGSI", Request::Insert).keys("C9\tTabletas\t");
  }
};

TEST_F(LookUps, APickGoesOnToTheNextFieldAndWhatIsTypedNextLandsThere) {
  ASSERT_EQ(driver.focus(), kCode);
  driver.keys("T\t");
  ASSERT_EQ(driver.top(), "Qarn1:BrwFFO");
  EXPECT_EQ(driver.text("?FFO:FOR_FAR"), "T") << "the code typed, in the locator";
  driver.key("Enter").keys("500mg");
  EXPECT_EQ(driver.text(kCode), "TAB");
  EXPECT_EQ(driver.focus(), kNext);
  EXPECT_EQ(driver.text(kNext), "500mg");

  // The same after a pick through F4 from the code, or through the button, which Tab passes over.
  ASSERT_EQ(driver.key("Shift+Tab").focus(), kCode);
  driver.key("F4").key("Up").key("Enter");
  EXPECT_EQ(driver.text(kCode), "JAR");
  EXPECT_EQ(driver.focus(), kNext);
  driver.press("?CallLookup").key("Down").key("Enter");
  EXPECT_EQ(driver.text(kCode), "TAB");
  EXPECT_EQ(driver.focus(), kNext);
}

/// Typed ahead in one go: the unknown code opens the look-up, the code typed there and Enter pick, and the rest lands
/// in the form's next field.
TEST_F(LookUps, ACodeTypedInTheLookUpIsPickedWithOneEnter) {
  driver.keys("X\tTAB\n500mg\t");
  ASSERT_EQ(driver.top(), "Qarn1:FrmGSI");
  EXPECT_EQ(driver.text(kCode), "TAB");
  EXPECT_EQ(driver.text(kNext), "500mg");
  driver.key("Enter");
  EXPECT_EQ(queryValue("SELECT FOR_FAR || ' ' || CONCENTRA FROM GSI WHERE SINONIMO = 'C9'"), "TAB 500mg");
}

/// A text that no row holds only locates, as in any list: what was typed behind its Enter was meant for the form.
TEST_F(LookUps, AnInexactTextInTheLookUpOnlyLocatesAndDropsWhatFollows) {
  driver.keys("X\tTA\n500mg\t");
  ASSERT_EQ(driver.top(), "Qarn1:BrwFFO");
  EXPECT_EQ(driver.notice(), "No hay «TA»: Enter elige el resaltado");
  EXPECT_EQ(driver.highlighted("?BROWSE:1").front(), "TAB");
  for (const ShownControl& control : driver.controls())
    EXPECT_THAT(control.text, testing::Not(testing::HasSubstr("500")));

  driver.keys("\n500mg\t");
  ASSERT_EQ(driver.top(), "Qarn1:FrmGSI");
  EXPECT_EQ(driver.text(kCode), "TAB");
  EXPECT_EQ(driver.text(kNext), "500mg");
}

TEST_F(LookUps, ACancelledLookUpLeavesTheCursorOnTheCode) {
  driver.keys("X\t").key("Esc");
  EXPECT_EQ(driver.top(), "Qarn1:FrmGSI");
  EXPECT_EQ(driver.focus(), kCode);
}

}  // namespace
}  // namespace qarn1
