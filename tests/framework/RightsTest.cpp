/*
 * Checks the rights, the sign-in, the first fill of a database and CREARVGSD against real tables,
 * once for each backend. The fixture opens a suite database and signs in, which makes the current
 * login its first user; O_VERIFI then answers through its result and through the global KPW, which
 * the tests read back. As KPW outlives a call, a test that expects a refusal must also look at the
 * flags left there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/database/Database.h"
#include "suite/business/CREARVGSD.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Rights.h"
#include "suite/framework/Security.h"
#include "suite/framework/Session.h"
#include "tests/support/TestDatabase.h"

namespace qarn1 {
namespace {

class Framework : public testing::TestWithParam<Backend> {
 protected:
  // The member database_ is built before this body runs, so its address is valid here. Opening
  // comes before signing in, which looks the login up in the tables.
  Framework() {
    openSuiteDatabase(database_.address());
    signIn();
  }

  /// The four rights as O_VERIFI leaves them, after a "+" or, for a refusal, a "-".
  static std::string verdict(std::string_view user, std::string_view label) {
    // The call has a statement of its own because the operands of + have no fixed order of
    // evaluation: in one expression, KPW could be read before it is filled.
    const bool allowed = O_VERIFI(user, KPW.APLICACION.text(), label);
    return (allowed ? "+" : "-") + KPW.A_ADI.text() + KPW.A_MOD.text() + KPW.A_BOR.text() + KPW.A_VERONLY.text();
  }

  TestDatabase database_{GetParam()};
};

TEST_P(Framework, RightsComeFromTheUserThenTheProcedureThenTheWholeGroup) {
  const std::string creator = KPW.USUARIO.text();
  // With a blank in them, these are never the login of whoever runs the tests.
  connection().execute(
      "INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES ('ana m', 'OPER'), ('luis p', 'CONS'), ('eva r', 'NADA')");
  // OPER's entry narrows BrwBDG to "+0100", change alone; no value at all refuses, as SlcPROT's
  // "-0000" shows, while the empty Rights given to CONS still admit, as "+0000".
  setGroupRights("OPER", "Qarn1:BrwBDG", Rights{.change = true});
  setGroupRights("OPER", "Qarn1:SlcPROT", std::nullopt);
  setGroupRights("CONS", kSecurityDefinition, Rights{});

  const std::tuple<std::string, const char*, const char*> cases[] = {
      {creator, "Qarn1:BrwETN", "+1110"},  {creator, "KPW045", "+1110"},          {"ana m", "Qarn1:BrwETN", "+1110"},
      {"ana m", "Qarn1:BrwBDG", "+0100"},  {"ana m", "QARN1:SlcPROT", "-0000"},   {"ana m", "KPW045", "-0000"},
      {"luis p", "Qarn1:BrwETN", "+0001"}, {"luis p", "KPW045", "+0000"},         {"eva r", "Qarn1:BrwETN", "-0000"},
      {"ANA M", "Qarn1:BrwETN", "-0000"},  {"' OR ''='", "Qarn1:BrwETN", "-0000"}};
  for (const auto& [user, label, expected] : cases) EXPECT_EQ(verdict(user, label), expected) << user << " " << label;

  // The user's own rights replace the group's on BrwETN but do not narrow KPW045; a full refusal,
  // below, reaches both.
  setUserRights(Rights{.remove = true});
  EXPECT_EQ(verdict(creator, "Qarn1:BrwETN"), "+0010");
  EXPECT_EQ(verdict(creator, "KPW045"), "+1110");
  setUserRights(std::nullopt);
  EXPECT_EQ(verdict(creator, "Qarn1:BrwETN"), "-0000");
  EXPECT_EQ(verdict(creator, "KPW045"), "-0000");
}

TEST_P(Framework, AFailedReadGrantsNothing) {
  // This first verdict leaves A_ADI at 1, so the 0 at the end proves that the failed call cleared
  // it.
  ASSERT_EQ(verdict(KPW.USUARIO.text(), "Qarn1:BrwETN"), "+1110");
  connection().execute("DROP TABLE KPWDUS");
  EXPECT_THROW(verdict(KPW.USUARIO.text(), "Qarn1:BrwETN"), DatabaseError);
  EXPECT_EQ(KPW.A_ADI, 0);
}

TEST_P(Framework, ALaterUserIsNoAdministratorAndIsRefusedUntilAdded) {
  const std::string login = KPW.USUARIO.text();
  // With the one user renamed, the table is not empty and the login is unknown, so reopening must
  // not enrol it again.
  connection().execute("UPDATE KPWUSR SET USUARIO = 'otro'");
  openSuiteDatabase(database_.address());
  EXPECT_THAT(signIn, testing::ThrowsMessage<UnknownUser>(testing::HasSubstr("«" + login + "» no está registrado")));

  connection().execute("INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES (?, 'CONS')", {login});
  signIn();
  EXPECT_EQ(KPW.GRUPO.text(), "CONS");
}

TEST_P(Framework, AFailedFirstFillLeavesAnEmptyDatabase) {
  // A second database is needed, as the fixture's own is already filled. That the second opening
  // runs its callback shows that the first left nothing behind.
  const TestDatabase other(GetParam());
  EXPECT_THROW(openSuiteDatabase(other.address(), [] { throw std::runtime_error("halfway"); }), std::runtime_error);
  bool filled = false;
  openSuiteDatabase(other.address(), [&] { filled = true; });
  EXPECT_TRUE(filled);
}

TEST_P(Framework, CREARVGSDAddsOnlyTheMissingValues) {
  connection().execute(
      "INSERT INTO VGS (IDVARIABLE, USO) VALUES ('A', 'Tercero'), ('B', 'Tercero'), ('C', 'Articulos')");
  connection().execute(
      "INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE, DATO) VALUES ('Tercero', 'O''Neil', 'A', '7')");

  // The result counts the variables of the use, not the rows added: A was there and B is new,
  // giving 2, and the repeat adds nothing and still gives 2. The trailing blanks do not make
  // another identifier.
  EXPECT_EQ(CREARVGSD("Tercero", "O'Neil  "), 2);
  EXPECT_EQ(CREARVGSD("Tercero", "O'Neil"), 2);
  EXPECT_EQ(CREARVGSD("Transacciones", "01"), 0);
  // Articulos does have the variable C, but a blank identifier gets no rows.
  EXPECT_EQ(CREARVGSD("Articulos", ""), 0);
  EXPECT_EQ(connection().query("SELECT IDENTIFICADOR, IDVARIABLE, DATO FROM VGSD ORDER BY 2"),
            (std::vector<Row>{{"O'Neil", "A", "7"}, {"O'Neil", "B", ""}}));
}

INSTANTIATE_TEST_SUITE_P(, Framework, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
