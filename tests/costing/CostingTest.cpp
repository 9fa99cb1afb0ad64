/*
 * Checks how a formulation is exploded into its components and what it costs, on each database.
 * The bakery's loaf is first exploded directly by OBSCTREEART into QPOCI, then costed through the
 * SlcPOCO window with stock figures from SAI.
 */
#include "suite/business/OBSCTREEART.h"
#include "suite/dictionary/Globals.h"
#include "tests/costing/Bakery.h"

namespace qarn1 {
namespace {

class Costing : public Bakery<WindowTestOnEachDatabase> {
 protected:
  /// The level, code and quantity of each row, from the table.
  Texts explosion(const char* item) {
    Texts rows;
    driver.run([&] {
      OBSCTREEART(item, {});
      for (const ExplodedComponent& row : QPOCI) {
        rows.push_back(row.PRIORIDAD.text() + " " + row.ARTICULO.text() + " " + row.CANTIDAD.text());
      }
    });
    return rows;
  }
};

TEST_P(Costing, AnExplosionScalesSubProductsAndOpensNoAncestorAgain) {
  // Four of dough from a batch of eight is half a batch, so 5 of flour becomes 2.5 and 0.25 of
  // salt becomes 0.125.
  EXPECT_EQ(explosion("PAN"), (Texts{"2 BOLSA 10", "2 MASA 4", "3 HARINA 2.5", "3 SAL 0.125"}));

  // A cycle, the dough a second time, and a formulated item on a line that is not marked.
  addLines(
      "('01','01','MASA','I','1','PAN',2,'UN'), ('01','01','PAN','I','1','TAPA',2,'UN'), "
      "('01','01','TAPA','I','1','MASA',8,'KG'), ('01','01','BOLSA','I','0','SAL',1,'KG')");
  EXPECT_EQ(explosion("PAN"), (Texts{"2 BOLSA 10", "2 MASA 4", "3 HARINA 2.5", "3 PAN 1", "3 SAL 0.125", "2 TAPA 2",
                                     "3 MASA 16", "4 HARINA 10", "4 PAN 4", "4 SAL 0.5"}));
  // Salt has a product of type M but no component lines.
  EXPECT_THAT(explosion("SAL"), testing::IsEmpty());
}

TEST_P(Costing, EachLineIsCostedOnceAndEveryLevelCounts) {
  sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO, DESCRIPCION) SELECT COMPANIA, '02', ARTICULO, 'Otra' FROM ART");
  addLines("('01','02','PAN','I','0','SAL',99,'KG')");
  // Without its item the bag keeps its row, with a blank description and no cost.
  sql("DELETE FROM ART WHERE BODEGA = '01' AND ARTICULO = 'BOLSA'");
  // The flour is expected at the 20 and 8 of CCOSTO 15, not at the 50 and 1 of the blank one. The
  // 999 is from February, and today is in January.
  sql("INSERT INTO SAI (COMPANIA, BODEGA, ANO, MES, ARTICULO, CCOSTO, EXIST, COSTO) VALUES "
      "('01','01','2025','01','PAN','',7,1), ('01','01','2025','01','MASA','',3,100), "
      "('01','01','2025','01','HARINA','',50,1), ('01','01','2025','01','HARINA','15',20,8), "
      "('01','01','2025','02','HARINA','15',1,999)");
  setToday("2025-01-02");

  driver.open("SlcPOCO", Request::Select);
  EXPECT_EQ(driver.rows("?LIST3"), (TextRows{{"BOLSA", "", "0.00", "10.00", "0.00", "0.00", "2"},
                                             {"MASA", "Masa", "3.00", "4.00", "100.00", "400.00", "2"},
                                             {"HARINA", "Harina", "20.00", "2.50", "8.00", "20.00", "3"},
                                             {"SAL", "Sal", "0.00", "0.13", "0.00", "0.00", "3"}}));
  EXPECT_EQ(driver.text("?LOC:N_POCI"), "4");
  // Dough 4 * 100 = 400 and flour 2.5 * 8 = 20 make 420: a sub-product's own cost and that of its
  // components both count.
  EXPECT_EQ(driver.column("?BROWSE:1", 5), (Texts{"420.00", "420.00"}));
  EXPECT_EQ(driver.column("?BROWSE:1", 6), (Texts{"7.00", "7.00"}));

  driver.press("?Button5").choose("?BROWSE:1", 2);
  EXPECT_FALSE(driver.isEnabled("?Button10"));
  EXPECT_EQ(driver.press("?Select:2").response(), Response::Completed);
  EXPECT_EQ(driver.get("POCO:TIPO"), "M");
}

INSTANTIATE_TEST_SUITE_P(, Costing, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
