/*
 * Tests what happens to related rows when a row is deleted or gets another code. Each test reads a
 * row into its table's buffer with read(), then lets Relate delete or update it. The answer is
 * Benign when the change went through and Notify when other rows forbid it, in which case the
 * reports name the table that uses the row. Plain SQL prepares the rows and counts what is left.
 */
#include <gmock/gmock.h>

#include "host/demo/Demonstration.h"
#include "platform/classes/RelationManager.h"
#include "tests/dictionary/DictionaryFixture.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The relations, tried on the demonstration's rows.
class Relations : public DictionaryFixture {
 protected:
  Relations() { fillDemonstration(); }

  /// Reads a row in which the field holds the code, and answers its table.
  static Table& read(const char* fieldName, const std::string& code, const std::string& condition = "1 = 1") {
    const Field& field = *findField(fieldName);
    auto& table = dynamic_cast<Table&>(*field.owner());
    // Values are compared in the database, so the code must be written as it is stored. The extra
    // condition picks one row where several share a code, as with the same unit in two warehouses.
    Access(table).sendSql("SELECT * FROM " + std::string(table.label()) + " WHERE " + std::string(field.label()) +
                          " = " + sqlLiteral(code) + " AND " + condition);
    EXPECT_EQ(Access(table).Next(), Level::Benign);
    return table;
  }

  // Gives the row in the buffer another code and saves it. The row must have been read just
  // before, because Update works on what the buffer holds.
  static Level recode(Table& table, const char* fieldName, const char* code) {
    *findField(fieldName) = code;
    return Relate(table).Update();
  }
};

TEST_P(Relations, ARowInUseIsNeitherDeletedNorRecoded) {
  const struct {
    const char* field;
    const char* code;
    const char* user;
  } cases[] = {
      {"BDG:BODEGA", "01", "Artículos"},
      {"UNI:UND", "KG", "Artículos"},
      {"GSI:SINONIMO", "ANLG", "Artículos"},
      {"ETN:ESTANTE", "A1", "Artículos"},
      {"GSA:UPG", "AC", "Artículos"},
      {"FFO:FOR_FAR", "TAB", "Clases"},
      {"ART:ARTICULO", "EQ001", "Saldos"},
      {"LIV:TIPORECIBO", "C", "Lotes de Artículos"},
      {"LIP:LISTA_PRECIOS", "1", "Precios"},
      {"MND:MONEDA", "USD", "Precios"},
      {"PORC:PROCESO", "DESPACHO", "Rutas por Artículo"},
      {"TRA:TRANS", "SV", "Transacciones por Ruta"},
      {"FUN:IDFUNCIONARIO", "F01", "Grupos de Suministro"},
  };
  for (const auto& [field, code, user] : cases) {
    SCOPED_TRACE(field);
    // The fixture gathers reports for the whole test, and each case expects exactly its own two:
    // one from the deletion, one from the update.
    reports_.clear();
    Table& table = read(field, code);
    EXPECT_EQ(Relate(table).Delete(), Level::Notify);
    *table.identity().fields().back() = "Z";
    EXPECT_EQ(Relate(table).Update(), Level::Notify);
    EXPECT_THAT(reports_, ElementsAre(HasSubstr(user), HasSubstr(user)));
  }
}

TEST_P(Relations, WhatBelongsToARowFollowsItAllTheWayDown) {
  // These rows use the ones below and would forbid the deletions. Without them only rows that
  // belong to their parent remain, and those must follow it.
  for (const char* user :
       {"SAI", "SAIL", "ARTL", "PORA", "PORP WHERE TRANS = 'EP'", "ART WHERE UND = 'LT'", "ART WHERE UPG = 'EQ'"}) {
    connection().execute(std::string("DELETE FROM ") + user);
  }
  const struct {
    const char* field;
    const char* code;
    std::vector<std::string> children;
  } cases[] = {
      {"AAT:AGRUPACION", "COMP", {"AAI WHERE AGRUPACION"}},
      {"UNI:UND", "LT", {"UNC WHERE UND"}},
      {"GSA:UPG", "EQ", {"GSAP WHERE UPG"}},
      {"TRA:TRANS", "EP", {"TRR WHERE TRANS"}},
      {"PORC:PROCESO", "RECEPCION", {"PORE WHERE PROCESO", "PORP WHERE PROCESO"}},
      {"ART:ARTICULO", "PT001", {"RDC WHERE ARTICULO", "POCO WHERE ARTICULO", "POCI WHERE ARTICULO"}},
  };
  for (const auto& [field, code, children] : cases) {
    SCOPED_TRACE(field);
    // For PT001 the article becomes ZZ, and its rows in RDC, POCO and POCI must carry ZZ too, with
    // none left under PT001.
    ASSERT_EQ(recode(read(field, code), field, "ZZ"), Level::Benign) << testing::PrintToString(reports_);
    for (const std::string& child : children) {
      EXPECT_EQ(count(child + " = " + sqlLiteral(code)), 0) << child;
      EXPECT_GT(count(child + " = 'ZZ'"), 0) << child;
    }
    // Read anew under the new code, so that the deletion starts from the row as it is now stored.
    ASSERT_EQ(Relate(read(field, "ZZ")).Delete(), Level::Benign);
    for (const std::string& child : children) EXPECT_EQ(count(child + " = 'ZZ'"), 0) << child;
  }
}

TEST_P(Relations, LinesBelongToTheFormulationAlone) {
  const std::string lines = "POCI WHERE ARTICULO = 'PT001' AND TIPO = 'I'";
  const auto before = count(lines);

  // The row with 'M' goes first, which leaves its key free. So the refusal for 'I' does not come
  // from a duplicate key, and 'C' can take the place of 'M'. The lines are stored under 'I' and
  // must be the same number after all three steps.
  EXPECT_EQ(Relate(read("POCO:ARTICULO", "PT001", "TIPO = 'M'")).Delete(), Level::Benign);
  EXPECT_EQ(recode(read("POCO:ARTICULO", "PT001", "TIPO = 'I'"), "POCO:TIPO", "M"), Level::Notify);
  EXPECT_EQ(recode(read("POCO:ARTICULO", "PT001", "TIPO = 'C'"), "POCO:TIPO", "M"), Level::Benign);
  EXPECT_EQ(count(lines), before);
}

TEST_P(Relations, AComponentOfAFormulationStays) {
  // Balances forbid the deletion of an article as well, as EQ001 shows above. With them gone, the
  // formulation is the only reason left and the only one reported.
  connection().execute("DELETE FROM SAI");
  EXPECT_EQ(Relate(read("ART:ARTICULO", "ME001")).Delete(), Level::Notify);
  EXPECT_THAT(reports_, ElementsAre(HasSubstr("Formulaciones")));
}

TEST_P(Relations, OnlyAGroupingOfTypesUsesAType) {
  // Both codes stand in the same column, AJ under DOLO and CV under COMP. Only the one under COMP
  // counts as a use of the transaction type, so AJ can be deleted and CV cannot.
  connection().execute("INSERT INTO AAI VALUES ('01', '01', 'DOLO', 'AJ', '+'), ('01', '01', 'COMP', 'CV', '+')");
  EXPECT_EQ(Relate(read("TRA:TRANS", "AJ")).Delete(), Level::Benign);
  EXPECT_EQ(Relate(read("TRA:TRANS", "CV")).Delete(), Level::Notify);
}

TEST_P(Relations, TheSameCodeInAnotherWarehouseIsAnotherRow) {
  connection().execute("INSERT INTO UNI (COMPANIA, BODEGA, UND) VALUES ('01', '02', 'KG')");
  // The unit just added is enough to hold warehouse 02. Once it is deleted, the same call
  // succeeds.
  EXPECT_EQ(Relate(read("BDG:BODEGA", "02")).Delete(), Level::Notify);
  EXPECT_EQ(Relate(read("UNI:UND", "KG", "BODEGA = '02'")).Delete(), Level::Benign);
  // The conversions belong to KG of the other warehouse. A deletion that went by the code alone
  // would have taken them along.
  EXPECT_EQ(count("UNC WHERE UND = 'KG'"), 3);
  EXPECT_EQ(Relate(read("BDG:BODEGA", "02")).Delete(), Level::Benign);
}

INSTANTIATE_TEST_SUITE_P(, Relations, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
