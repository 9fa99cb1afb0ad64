#include "tests/lots/LotsFixture.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using Register = LotsFixture;

constexpr const char* kGenerated = "01#1#01##2025#03#07#101";

TEST_P(Register, TheSettingChoosesTheFormAtEachUpdate) {
  sql("INSERT INTO LIV (COMPANIA, BODEGA, LOTENROINTERNO) VALUES ('01', '02', 'elsewhere')");
  driver.open("BrwLIV").press("?Insert:3");
  EXPECT_EQ(driver.top(), "Qarn1:FrmLIV");
  EXPECT_TRUE(driver.isReadOnly("?LIV:LOTENROINTERNO"));
  driver.press("?OK");
  EXPECT_THAT(driver.column("?Browse:1", 1), ElementsAre(kGenerated, "X#1", "X#3", "X#5"));

  setSetting("HABILITAR", "1");
  EXPECT_EQ(driver.press("?Insert:3").top(), "Qarn1:FrmLIVFLA");
  EXPECT_NE(driver.press("?OK").message(), "") << "the same number, with the clock stopped";
  EXPECT_EQ(driver.answer().top(), "Qarn1:FrmLIVFLA");
}

TEST_P(Register, OnlyThePlainFormKeepsTheCallersWarehouse) {
  for (const auto& [form, warehouse] : {std::pair{"FrmLIV", "02"}, {"FrmLIVFLA", "01"}}) {
    driver.set("LIV:COMPANIA", "01").set("LIV:BODEGA", "02").open(form, Request::Insert).press("?OK");
    EXPECT_EQ(driver.get("LIV:BODEGA"), warehouse);
  }
}

TEST_P(Register, OnlyThePlainFormsFirstLookUpKeepsToSuppliers) {
  sql("INSERT INTO PRO (CNSPRO, IDTERCERO, RAZONSOCIAL, CATEGORIA) VALUES (1, 'C1', 'Ana', '(Cliente)'), "
      "(2, 'P1', 'Beto', '(Proveedor)')");
  driver.open("BrwLIV").press("?Change:3").type("?LIV:IDTERCERO", "unknown");
  EXPECT_EQ(driver.rows("?BROWSE:1").size(), 1U);
  EXPECT_EQ(driver.close().focus(), "?LIV:IDTERCERO");
  EXPECT_EQ(driver.press("?CallLookup").rows("?BROWSE:1").size(), 2U);
  driver.choose("?BROWSE:1", 2).press("?Select:2").press("?OK");
  EXPECT_EQ(queryValue("SELECT IDTERCERO FROM LIV WHERE LOTENROINTERNO = 'X#1'"), "P1");
}

TEST_P(Register, APickedPlaceBringsItsElementAndATypedOneDoesNot) {
  sql("INSERT INTO DTR (INDICE) VALUES ('Zona')");
  sql("INSERT INTO DTS (INDICE, CODIGO) VALUES ('Zona', 'CUARENTENA-NORTE'), ('Zona', 'SUR')");
  setSetting("HABILITAR", "1");
  driver.open("BrwLIV").press("?Change:3").press("?CallLookup:2").choose("?DTS", 1).press("?Select:2");
  driver.type("?LIV:SUBGRUPO", "SUR").press("?OK");
  EXPECT_EQ(query("SELECT INDICEGRUPO, GRUPO, INDICESUBGRUPO, SUBGRUPO FROM LIV WHERE LOTENROINTERNO = 'X#1'"),
            (TextRows{{"Zona", "CUARENTENA-NORTE", "", "SUR"}}));
}

TEST_P(Register, ALotRegisteredFromTheLookUpIsLinkedByItsWholeNumber) {
  openOnItem("BrwARTL").press("?Insert:3");
  EXPECT_EQ(driver.text("?ART:DESCRIPCION"), "Zinc");
  EXPECT_EQ(driver.type("?ARTL:LOTENROINTERNO", "unknown").close().focus(), "?ARTL:LOTENROINTERNO");
  driver.press("?CallLookup").press("?Insert:3").press("?OK").press("?Select:2").press("?OK");
  EXPECT_EQ(driver.highlighted("?Browse:1").front(), kGenerated);
  EXPECT_EQ(query("SELECT * FROM ARTL WHERE LOTENROINTERNO LIKE '01#%'"), (TextRows{{"01", "01", "A", kGenerated}}));
}

INSTANTIATE_TEST_SUITE_P(, Register, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
