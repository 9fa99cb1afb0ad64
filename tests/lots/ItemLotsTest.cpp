/*
 * Checks the windows that list the lots of an item, and the forms they open, on each backend from
 * testBackends(). A list is opened on an item, a form is opened from the highlighted row, and
 * march() reads back what was saved. Lowering a lot's quantity in the form moves the difference to
 * a newly numbered lot, so one save can write several rows, and the failure test compares march()
 * before and after. A form is closed before its list.
 */
#include "tests/lots/LotsFixture.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kList = "?Browse:1";

class ItemLots : public LotsFixture {
 protected:
  /// The lot's own field and its quantity in March, for each lot of item A that has a row then.
  TextRows march() {
    return query(
        "SELECT LIV.LOTENROINTERNO, NROLOTE, EXIST FROM LIV JOIN SAIL ON SAIL.LOTENROINTERNO = LIV.LOTENROINTERNO "
        "WHERE ARTICULO = 'A' AND MES = '03' ORDER BY 1");
  }

  /// Three lots of item A, with stock today, that were received on one day and so share their first twenty
  /// characters. Answers the second.
  std::string insertLotsOfADay() {
    const std::string day = "01#1#01##2026#12#30#";
    int serial = 20;
    // The first differs from the others at the 24th character, the last two only at the 27th. A
    // search on twenty characters would stop at the first lot, so finding the second shows that
    // more of the number was used.
    for (const char* time : {"2044434", "2046565", "2046567"}) {
      const std::string lot = "'" + day + time + "'";
      insert("LIV", "LOTENROINTERNO", {lot});
      insert("ARTL", "ARTICULO, LOTENROINTERNO", {"'A', " + lot});
      insert("SAIL", "CNSSAIL, ARTICULO, LOTENROINTERNO, ANO, MES, EXIST",
             {std::to_string(++serial) + ", 'A', " + lot + ", '2025', '03', 1"});
    }
    return day + "2046565";
  }
};

TEST_P(ItemLots, AFullLotNumberDescriptionAndPresentationShowWhole) {
  // It has forty characters and, beginning with a digit, sorts before the X# lots, so Home lands
  // on it.
  const std::string lot = "01#1#01##2026#12#01#3168001#0123456#7890";
  sql("UPDATE ART SET DESCRIPCION = 'Acetaminofén 500 mg tabletas recubiertas, caja por cien MAXI', PRESENTACION = "
      "'Caja plegadiza con 10 blísteres de aluminio de 10 tabletas cada uno, REF. 4471-B' WHERE ARTICULO = 'A'");
  insert("LIV", "LOTENROINTERNO, NROLOTE", {"'" + lot + "', 'L2612-048'"});
  insert("ARTL", "ARTICULO, LOTENROINTERNO", {"'A', '" + lot + "'"});
  insert("SAIL", "CNSSAIL, ARTICULO, LOTENROINTERNO, ANO, MES, Q_INICIAL, EXIST",
         {"7, 'A', '" + lot + "', '2025', '02', 0, 3", "8, 'A', '" + lot + "', '2025', '03', 3, 0"});
  // Gathers the cut texts of all controls in the top window, so one empty list means that the
  // whole window fits.
  const auto cutTexts = [this] {
    Texts cut;
    for (const ShownControl& control : driver.controls()) cut.insert(cut.end(), control.cut.begin(), control.cut.end());
    return cut;
  };
  const std::pair<const char*, const char*> windows[] = {
      {"BrwARTL", "Qarn1:FrmARTL"}, {"BrwARTLFLA", ""}, {"BrwARTLLIV", "Qarn1:FrmLIVARTL"}, {"BrwLIV", "Qarn1:FrmLIV"}};
  for (const auto& [list, form] : windows) {
    SCOPED_TRACE(list);
    openOnItem(list);
    EXPECT_THAT(cutTexts(), IsEmpty());
    if (*form != 0) {
      driver.key("Home").key("Enter");
      ASSERT_EQ(driver.top(), form);
      EXPECT_THAT(cutTexts(), IsEmpty());
      driver.key("Esc");
    }
    driver.key("Esc");
  }
  // With this setting the same list opens another form, which has to show the lot whole as well.
  setSetting("HABILITAR", "1");
  openOnItem("BrwLIV").key("Home").key("Enter");
  ASSERT_EQ(driver.top(), "Qarn1:FrmLIVFLA");
  EXPECT_THAT(cutTexts(), IsEmpty());
}

TEST_P(ItemLots, ALocatorHoldsAWholeLotNumberAndActsOnThatLot) {
  const std::string wanted = insertLotsOfADay();
  const struct {
    const char* list;
    const char* locator;
    const char* form;  // that Enter opens on the lot
    const char* lotInForm;
  } lists[] = {
      {"BrwLIV", "?LIV:LOTENROINTERNO", "Qarn1:FrmLIV", "?LIV:LOTENROINTERNO"},
      {"BrwARTL", "?ARTL:LOTENROINTERNO", "Qarn1:FrmARTL", "?ARTL:LOTENROINTERNO"},
      {"BrwARTLFLA", "?ARTL:LOTENROINTERNO", "Qarn1:FrmARTL", "?ARTL:LOTENROINTERNO"},
      {"BrwARTLLIV", "?LIV:LOTENROINTERNO", "Qarn1:FrmLIVARTL", "?LIV:LOTENROINTERNO"},
  };
  for (const auto& each : lists) {
    SCOPED_TRACE(each.list);
    openOnItem(each.list).focusOn(each.locator).keys(wanted);
    EXPECT_EQ(driver.text(each.locator), wanted);
    EXPECT_THAT(driver.control(each.locator).cut, IsEmpty());
    if (driver.has("?Delete:3")) {
      EXPECT_THAT(driver.key("Del").message(), HasSubstr(wanted));
      driver.answer(Answer::No);
    }
    // Ctrl+A makes the number replace the one still in the locator. Both Enters are typed ahead
    // with it, and the form must open on this lot all the same.
    driver.focusOn(each.locator).key("Ctrl+A").keys(wanted + "\n\n");
    ASSERT_EQ(driver.top(), each.form);
    EXPECT_EQ(driver.text(each.lotInForm), wanted);
    driver.key("Esc").key("Esc");
  }
}

TEST_P(ItemLots, ALookUpFromALongTypedCodeShowsItWholeInItsLocator) {
  const std::string wanted = insertLotsOfADay();
  // These 25 characters fit both 2046565 and 2046567 but not 2044434, so the lookup must stop at
  // the first of those two.
  const std::string typed = wanted.substr(0, 25);
  openOnItem("BrwARTL").key("Ins").focusOn("?ARTL:LOTENROINTERNO").keys(typed + "\t");
  ASSERT_EQ(driver.top(), "Qarn1:BrwLIV");
  EXPECT_EQ(driver.text("?LIV:LOTENROINTERNO"), typed);
  EXPECT_THAT(driver.control("?LIV:LOTENROINTERNO").cut, IsEmpty());
  EXPECT_EQ(driver.highlighted(kList).front(), wanted);
}

TEST_P(ItemLots, ThePlainListShowsEveryLinkInTheWorkingPeriodWithTheItemsCost) {
  openOnItem("BrwARTL");
  EXPECT_THAT(driver.column(kList, 1), ElementsAre("X#1", "X#3", "X#5", "X#9"));
  EXPECT_THAT(driver.column(kList, 5), ElementsAre("10.00", "0.00", "2.50", "1.00"));
  EXPECT_THAT(driver.column(kList, 6), ElementsAre("110.0000", "100.0000", "100.0000", "100.0000"));
}

TEST_P(ItemLots, TheLotControlListShowsTodaysStockWithTheLotsCost) {
  openOnItem("BrwARTLFLA");
  EXPECT_THAT(driver.column(kList, 3), ElementsAre("X#1", "X#5"));
  EXPECT_THAT(driver.column(kList, 7), ElementsAre("15.00", "2.50"));
  EXPECT_THAT(driver.column(kList, 8), ElementsAre("8.0000", "9.0000"));
  EXPECT_THAT(driver.choose("?CurrentTab", 2).column(kList, 3), ElementsAre("X#5", "X#1"));
}

TEST_P(ItemLots, TheExpiryOrderStaysAndTheLocatorStillFindsItsLot) {
  const auto byExpiry = ElementsAre("X#9", "X#5", "X#3", "X#1");
  EXPECT_THAT(openOnItem("BrwARTL").choose("?CurrentTab", 2).column(kList, 1), byExpiry);
  EXPECT_EQ(driver.get("GLO:FILTRADO"), "LIV:FECHAVENCMTO");
  // Going back to the first tab does not change the order. The list has no X#2, so the locator
  // goes to the next number, X#3, although that stands in row 3 here.
  EXPECT_THAT(driver.choose("?CurrentTab", 1).type("?ARTL:LOTENROINTERNO", "X#2").column(kList, 1), byExpiry);
  EXPECT_EQ(driver.highlighted(kList).front(), "X#3");

  // In that order too, the locator shows the lot highlighted once the clerk moves, which Del would act on.
  driver.choose(kList, 1).key("Down");
  EXPECT_EQ(driver.highlighted(kList).front(), "X#5");
  EXPECT_EQ(driver.text("?ARTL:LOTENROINTERNO"), "X#5");
}

TEST_P(ItemLots, TheItemIsTypedOrPickedAndALookUpLeftWithoutAPickChangesNothing) {
  EXPECT_THAT(driver.open("BrwARTLLIV").rows(kList), IsEmpty());
  EXPECT_THAT(driver.type("?GLO:ARTICULO", "A").column(kList, 2), ElementsAre("X#1", "X#5"));
  // Closing the lookup without a pick must keep A, although End moved the highlight in it.
  driver.press("?CallLookup").key("End").close();
  EXPECT_EQ(driver.text("?ART:DESCRIPCION"), "Zinc");
  EXPECT_THAT(driver.column(kList, 1), ElementsAre("A", "A"));

  // There is no item AZ, so the entry brings up the lookup by itself, and picking there at once
  // gives the next code, B.
  driver.type("?GLO:ARTICULO", "AZ").press("?Select:2");
  EXPECT_EQ(driver.text("?GLO:ARTICULO"), "B");
  EXPECT_THAT(driver.column(kList, 6), ElementsAre("99.00"));
  EXPECT_THAT(driver.type("?GLO:ARTICULO", "").rows(kList), IsEmpty());
}

TEST_P(ItemLots, HoweverTheFormOpensItHasTheHighlightedLinksItemAndStock) {
  driver.set("GLO:ARTICULO", "B");
  openOnItem("BrwARTLLIV");
  const std::function<void()> ways[] = {
      [&] { driver.press("?Change:3"); },
      [&] { driver.key("Enter"); },
      [&] { driver.doubleClick(kList, 1); },
      [&] { driver.rightClick(kList, 1).chooseMenuItem("Cambiar"); },
  };
  for (const auto& openForm : ways) {
    // A stale 500 would let the 16 pass. The refusal at 15 shows that opening the form loads the
    // stock anew, whichever of the four ways is used.
    driver.set("LotStockBeforeChange", 500);
    openForm();
    EXPECT_EQ(driver.text("?LOC:EXIST"), "15.00");
    driver.type("?SAIL:EXIST", "16").press("?OK");
    EXPECT_EQ(driver.message(), "La Existencia a Cambiar es Mayor que Existencia del Lote 15");
    driver.answer().press("?Cancel");
  }
}

TEST_P(ItemLots, AFailedCheckOrWriteSavesNothingAndLeavesTheFormForAnotherTry) {
  const TextRows before = march();
  openOnItem("BrwARTLLIV").press("?Change:3").type("?LIV:NROLOTE", "N").type("?SAIL:EXIST", "-1").press("?OK");
  EXPECT_EQ(driver.messageBox()->caption, "Existencia en Lotes");
  EXPECT_EQ(driver.answer().focus(), "?SAIL:EXIST") << "the quantity that was refused";

  // Splitting the lot inserts a second one with the same expiry date, so this index makes that
  // insert fail after the quantity has passed its check.
  sql("CREATE UNIQUE INDEX ONE_OF_EACH ON LIV (FECHAVENCMTO)");
  EXPECT_THAT(driver.type("?SAIL:EXIST", "3").press("?OK").message(), StartsWith("Error al Insertar LIV 3  "));
  sql("DROP INDEX ONE_OF_EACH");  // no lock is held while the user reads
  EXPECT_EQ(march(), before);
  EXPECT_EQ(driver.answer().text("?LIV:LOTENROINTERNO"), "X#1");

  // The same entries go through on this try. Of the 5 in X#1, 3 stay and 2 move to the new X#2,
  // which also gets the N, so the stock of X#1 goes from 15.00 to 13.00.
  driver.press("?OK");
  EXPECT_EQ(march(), (TextRows{{"X#1", "N", "3"}, {"X#2", "N", "2"}, {"X#3", "", "-5"}}));
  EXPECT_THAT(driver.column(kList, 6), ElementsAre("13.00", "2.00", "2.50"));
}

TEST_P(ItemLots, TheSecondOfTwoUsersIsRefused) {
  WindowDriver other;
  // Both users have the form open before either saves, so the second one's entry rests on a
  // balance that the first has since changed.
  for (WindowDriver* user : {&driver, &other}) user->open("BrwARTLLIV").type("?GLO:ARTICULO", "A").press("?Change:3");
  driver.type("?SAIL:EXIST", "3").press("?OK");
  EXPECT_THAT(other.type("?SAIL:EXIST", "1").press("?OK").message(), StartsWith("El saldo del lote cambió"));
  other.answer();
  EXPECT_EQ(march(), (TextRows{{"X#1", "", "3"}, {"X#2", "", "2"}, {"X#3", "", "-5"}}));
}

TEST_P(ItemLots, WithoutANewQuantityOnlyTheLotIsSaved) {
  // The save has to work without any row in SAI, since it leaves the stock alone.
  sql("DELETE FROM SAI");
  for (const auto& [quantity, editable] : {std::pair{"2.5", true}, {"-4", false}}) {
    sql(std::string("UPDATE SAIL SET EXIST = ") + quantity + " WHERE CNSSAIL = 2");
    openOnItem("BrwARTLLIV").press("?Change:3");
    EXPECT_EQ(driver.isEnabled("?SAIL:EXIST"), editable);
    EXPECT_EQ(driver.isEnabled("?SAIL:EXIST:PROMPT"), editable);
    // The quantity serves as NROLOTE too, so each turn saves a different text. No X#2 turns up
    // afterwards, which shows that the lot was not split.
    driver.type("?LIV:NROLOTE", quantity).press("?OK").close();
    EXPECT_EQ(march(), (TextRows{{"X#1", quantity, quantity}, {"X#3", "", "-5"}}));
  }
}

TEST_P(ItemLots, SecurityKeepsTheQuantityFromBeingChanged) {
  setTableSwitches("LIV", {.applies = true});
  setFieldSetting("", "LIV", "?SAIL:EXIST", {.disabled = true});
  EXPECT_FALSE(openOnItem("BrwARTLLIV").press("?Change:3").isEnabled("?SAIL:EXIST"));

  // The switches are cleared before the rights are taken away, so the second check rests on the
  // rights. The form and its list are closed and opened again to take them up.
  setTableSwitches("LIV", {});
  setRights(Rights{});
  driver.close().close();
  EXPECT_TRUE(openOnItem("BrwARTLLIV").press("?Change:3").isReadOnly("?SAIL:EXIST"));
}

INSTANTIATE_TEST_SUITE_P(, ItemLots, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
