/*
 * Runs the suite's small business functions against a database that the fixture creates anew for
 * each case and backend. Each test writes its own rows with plain SQL, calls the function and
 * compares the answer. SQL that fails shows up in the fixture's reports_, where the texts of the
 * errors in force are gathered.
 */
#include "suite/business/FNSQLFMT.h"
#include "suite/business/LEERVSV.h"
#include "suite/business/VERDTR.h"
#include "suite/dictionary/Structure.h"
#include "tests/dictionary/DictionaryFixture.h"

namespace qarn1 {
namespace {

using Business = DictionaryFixture;

TEST_P(Business, ALiteralStandsForItsValueAndNothingMore) {
  // Each text goes in with two trailing blanks and must come back without them. The last one is
  // then nothing but blanks and reads as an empty text.
  for (const std::string text : {"O'Neil", "a\\", "'; DROP TABLE ART; --", "¿ñ?", ""}) {
    EXPECT_EQ(connection().query("SELECT " + FNSQLFMT(text + "  ")).at(0).at(0).text(), text);
  }
  connection().execute("INSERT INTO RLP (CNSLIP) VALUES (12)");
  EXPECT_EQ(count("RLP WHERE RLP.CNSLIP = " + FNSQLFMT(12)), 1);
}

TEST_P(Business, AStructureElementIsFoundByItsNameBeforeItsDescription) {
  connection().execute(
      "INSERT INTO DTR VALUES ('Area', 'Áreas', 0), ('Grupo', 'Grupos', 0), ('Grupos', '', 1), ('GRUPO', '', 1)");
  const struct {
    const char* word;
    const char* index;
    int perCompany;
  } cases[] = {
      {"Grupo", "Grupo", 0}, {"grupos", "Grupos", 1}, {"Zona", "", 0}, {"áreas", "Area", 0},
      {"", "", 0},           {"' OR ''='", "", 0},
  };
  // "grupos" is also the description of Grupo, yet the element of that name wins and gives 1.
  // "Zona" follows it and must give 0, so a search without result may not leave the flag of the
  // one before.
  for (const auto& [word, index, perCompany] : cases) {
    EXPECT_EQ(VERDTR(word), index) << word;
    EXPECT_EQ(DTR.PORCOMPANIA.integer(), perCompany) << word;
  }
}

TEST_P(Business, AFailedReadIsReportedNotTakenForAnUndefinedElement) {
  connection().execute("DROP TABLE DTR");
  EXPECT_EQ(VERDTR("Area"), "");
  EXPECT_EQ(reports_.size(), 1U);
}

TEST_P(Business, OnlyAMissingSettingHasItsDefault) {
  connection().execute("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('HABILITAR', '1')");
  EXPECT_EQ(LEERVSV("HABILITAR", 0, "", "Numerica", "0"), "1");
  EXPECT_EQ(LEERVSV("SAI:Exist_TRC", 0, "", "Numerica", "0"), "0");
  // The row RPT:LOGO is there from the opening of the database with an empty value. An empty value
  // counts as a setting, so "x" is not used.
  EXPECT_EQ(LEERVSV("Rpt:Logo", 0, "", "Alfanumerica", "x"), "");
}

INSTANTIATE_TEST_SUITE_P(, Business, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
