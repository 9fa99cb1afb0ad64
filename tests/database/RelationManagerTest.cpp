#include "tests/database/Shop.h"

namespace qarn1::shop {
namespace {

using testing::ElementsAre;

class RelationManagerTest : public ShopTest {
 protected:
  RelationManagerTest() {
    for (const char* shelf : {"B", "A"}) {
      add(BOX, {shelf, "1"});
      add(PRT, {shelf, "1", "P"});
      add(SHL, {shelf});
    }
  }

  /// The shelf of every shelf, box and part.
  static std::string shelves() {
    return rowsOf("SELECT CODE FROM SHL UNION ALL SELECT SHELF FROM BOX UNION ALL SELECT SHELF FROM PRT ORDER BY 1");
  }
};
INSTANTIATE_TEST_SUITE_P(, RelationManagerTest, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(RelationManagerTest, ChildrenAndGrandchildrenFollowTheirParent) {
  add(ORD, {0, "A", "P", "C"});  // A closed order does not count.
  SHL.CODE = "C";
  ASSERT_EQ(Relate(SHL).Update(), Level::Benign);
  EXPECT_EQ(shelves(), "B B B C C C");
  EXPECT_EQ(BOX.SHELF, "A") << "the children's buffers are left alone";

  ASSERT_EQ(Relate(SHL).Delete(), Level::Benign);
  EXPECT_EQ(shelves(), "B B B");
}

TEST_P(RelationManagerTest, AGrandchildInUseStopsEverything) {
  add(ORD, {0, "A", "P"});
  EXPECT_EQ(Relate(SHL).Delete(), Level::Notify);
  SHL.CODE = "C";
  EXPECT_EQ(Relate(SHL).Update(), Level::Notify);
  EXPECT_EQ(SHL.CODE, "C");
  EXPECT_EQ(shelves(), "A A A B B B");
  EXPECT_THAT(reports_, ElementsAre("Estantes: No se puede borrar el registro: está en uso en Pedidos.",
                                    "Estantes: No se puede cambiar el código del registro: está en uso en Pedidos."));

  SHL.CODE = "A";
  SHL.NAME = "Otro nombre";
  EXPECT_EQ(Relate(SHL).Update(), Level::Benign);
}

TEST_P(RelationManagerTest, ATakenCodeOrAFixedColumnIsRefused) {
  SHL.CODE = "B";
  EXPECT_EQ(Relate(SHL).TryUpdate(), Level::Notify);
  EXPECT_TRUE(lastError().isDuplicate());
  SHL.CODE = "A";
  SHL.KIND = "X";
  EXPECT_EQ(Relate(SHL).TryUpdate(), Level::Notify);
  EXPECT_TRUE(lastError().is(Failure::InUse));
  EXPECT_THAT(reports_, ElementsAre());
}

TEST_P(RelationManagerTest, ABlankCodeIsNotUsedByRowsThatLeaveItBlank) {
  add(ORD, {0, "A", ""});
  add(PRT, {"A", "1", ""});
  EXPECT_EQ(Relate(PRT).Delete(), Level::Benign);
}

}  // namespace
}  // namespace qarn1::shop
