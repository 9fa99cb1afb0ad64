/*
 * Drives the WinDupaBDG window on each database and checks which rows of warehouse 01 arrive in
 * warehouse 02. SetUp() seeds the source, duplicate() runs the window for one word in GLO:COPIA,
 * and takeCopies() reads the outcome out of the tables and empties the target, so that one test
 * can make several runs. When a run stops at another message than the closing account, duplicate()
 * leaves that message open, and the test goes on from there through the driver.
 */
#include <chrono>
#include <functional>

#include "platform/database/Database.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// takeCopies() names the tables in this order, so the expected lists in the tests must follow it.
// A table that is absent here is neither counted nor emptied.
const Texts kTables = {"ART", "RLP", "DES", "RDC", "UEP", "GSI", "GSA", "GSAP", "CAI", "VSS", "UNI", "ETN"};

class DuplicationTest : public WindowTestOnEachDatabase {
 protected:
  /// The source has one row of every table, and so has another company.
  void SetUp() override {
    // Warehouse 03 belongs to company 02 alone, which lets a test name a target that exists, but
    // not for company 01.
    sql("INSERT INTO BDG (COMPANIA, BODEGA) VALUES ('01', '02'), ('02', '03')");
    sql("INSERT INTO VSS (BODEGA) VALUES ('01')");
    sql("INSERT INTO LIP (CNSLIP, LISTA_PRECIOS, IDENTIFICADOR) VALUES (7, 'D''OR', 'Bodega'), (8, 'GENERAL', '')");
    // Only the first row is due to be copied. The second carries code 09 instead of the source's
    // 01, and the third hangs on list 8, whose LIP row has a blank IDENTIFICADOR.
    sql("INSERT INTO RLP (CNSRLP, CNSLIP, LISTA_PRECIOS, IDENTIFICADOR, CODIGO_IDENTIFICADOR) VALUES "
        "(1, 7, 'D''OR', 'Bodega', '01'), (2, 7, 'D''OR', 'Bodega', '09'), (3, 8, 'GENERAL', 'Bodega', '01')");
    for (const std::string& table : kTables) {
      if (table == "RLP" || table == "VSS") continue;
      // The row of company 02 has the same warehouse code, so a copy that overlooked the company
      // would show up as a table named twice.
      sql("INSERT INTO " + table + " (COMPANIA, BODEGA) VALUES ('01', '01'), ('02', '01')");
    }
  }

  /// Answers the account that the window gives at its end, if it gets there without a failure.
  std::string duplicate(std::string_view word) {
    // The word must be in GLO:COPIA before the window opens, and the source is never typed: it is
    // the warehouse already in hand.
    driver.set("GLO:COPIA", word).open("WinDupaBDG").type("?GLO:BODEGA_C", "02").press("?Button1");
    const std::optional<ShownMessage> account = driver.messageBox();
    // Returns without answering, so a failure message is still there for the caller to check with
    // driver.message().
    if (!account || account->caption != "Duplicar A Bodega") return {};
    driver.answer();
    EXPECT_THAT(driver.windows(), IsEmpty());
    return account->text;
  }

  /// The table's name for each row that the target has. The target is emptied.
  Texts takeCopies() {
    Texts copies;
    for (const std::string& table : kTables) {
      // The number of deleted rows is the repeat count of the insert: two copied rows give the
      // name twice, none gives nothing.
      copies.insert(copies.end(), connection().execute("DELETE FROM " + table + " WHERE BODEGA = '02'"), table);
    }
    return copies;
  }

  // Numbers the items from 1000 on: 250 gives A1000 to A1249, with CNSART 1000 to 1249. Together
  // with the item from SetUp(), whose ARTICULO is blank, the source then has 251. The count must
  // be at least 1, because the first row is made before the limit is tested.
  void addItems(int count) {
    sql("WITH RECURSIVE N (I) AS (SELECT 1000 UNION ALL SELECT I + 1 FROM N WHERE I < 999 + " + std::to_string(count) +
        ") INSERT INTO ART (CNSART, COMPANIA, BODEGA, ARTICULO) SELECT I, '01', '01', 'A' || I FROM N");
  }
};

TEST_P(DuplicationTest, EachWordCopiesItsTablesOnceHoweverOftenItRuns) {
  // The word may come in lower case with a trailing blank, as "gsi " does. UNI has a source row
  // from SetUp(), yet nothing of it may be copied.
  const std::pair<const char*, Texts> cases[] = {
      {"ART", {"ART", "RLP", "DES", "RDC", "UEP", "GSI", "GSA", "GSAP"}},
      {"GSA", {"GSA", "GSAP"}},
      {"LIP", {"RLP"}},
      {"UEP", {"UEP"}},
      {"DES", {"DES"}},
      {"CAI", {"CAI"}},
      {"gsi ", {"GSI"}},
      {"VSS", {"VSS"}},
      {"TRA", {}},
      {"UNI", {}},
  };
  sql("INSERT INTO TRA (COMPANIA, TRANS) VALUES ('01', 'EC')");
  for (const auto& [word, copied] : cases) {
    SCOPED_TRACE(word);
    EXPECT_NE(duplicate(word), "");
    // The second run finds its rows in the target already. It must still reach the closing
    // account, and takeCopies() must then find each row once.
    EXPECT_NE(duplicate(word), "");
    EXPECT_EQ(takeCopies(), copied);
  }
}

TEST_P(DuplicationTest, TheEndTellsWhatWasCopiedOfEachTable) {
  // The source now has two descriptions, the seeded one and number 2. The target already has
  // number 2, hence one copied and one that was there.
  sql("INSERT INTO DES (COMPANIA, BODEGA, DESCRIP) VALUES ('01', '01', 2), ('01', '02', 2)");
  EXPECT_EQ(duplicate("DES"),
            "Terminada la copia de la bodega 01 a la bodega 02:\n"
            "Descripciones: 1 copiada, 1 ya estaba en la bodega 02");
  EXPECT_EQ(duplicate("GSA"),
            "Terminada la copia de la bodega 01 a la bodega 02:\n"
            "Grupos de suministro: 1 copiado\n"
            "Proveedores de grupos de suministro: 1 copiado");
  EXPECT_EQ(duplicate("GSA"),
            "Terminada la copia de la bodega 01 a la bodega 02:\n"
            "Grupos de suministro: 0 copiados, 1 ya estaba en la bodega 02\n"
            "Proveedores de grupos de suministro: 0 copiados, 1 ya estaba en la bodega 02");
  // The CAI row of company 02 stays, and must not count as something to copy.
  sql("DELETE FROM CAI WHERE COMPANIA = '01'");
  EXPECT_EQ(duplicate("CAI"), "Terminado: la bodega 01 no tiene nada que copiar.");
  EXPECT_EQ(duplicate("UNI"), "Terminado: la bodega 01 no tiene nada que copiar.");
}

// A clerk adds an item, with its description, once the items have been copied: the copy has neither.
TEST_P(DuplicationTest, ACopyUnderWayHoldsNoDescriptionWithoutItsItem) {
  // The trigger fires for every item that reaches the target, so the NOT EXISTS guards let Z be
  // added only once. Z goes into warehouse 01, where the trigger's condition is false, so it does
  // not set itself off again.
  const std::string added =
      "INSERT INTO ART (COMPANIA, BODEGA, ARTICULO) SELECT '01', '01', 'Z' WHERE NOT EXISTS (SELECT 1 FROM ART WHERE "
      "ARTICULO = 'Z'); INSERT INTO RDC (COMPANIA, BODEGA, ARTICULO, DESCRIP) SELECT '01', '01', 'Z', 1 WHERE NOT "
      "EXISTS (SELECT 1 FROM RDC WHERE ARTICULO = 'Z');";
  if (GetParam() == Backend::Sqlite) {
    sql("CREATE TRIGGER CLERK AFTER INSERT ON ART FOR EACH ROW WHEN NEW.BODEGA = '02' BEGIN " + added + " END");
  } else {
    // PostgreSQL triggers call a function, whereas SQLite takes the statements in the trigger
    // itself.
    sql("CREATE FUNCTION CLERK() RETURNS TRIGGER LANGUAGE plpgsql AS $$ BEGIN IF NEW.BODEGA = '02' THEN " + added +
        " END IF; RETURN NEW; END $$");
    sql("CREATE TRIGGER CLERK AFTER INSERT ON ART FOR EACH ROW EXECUTE FUNCTION CLERK()");
  }
  duplicate("ART");
  // The blank code is the seeded item. Z may appear in neither table, since a description without
  // its item would be left hanging.
  EXPECT_THAT(queryColumn("SELECT ARTICULO FROM ART WHERE BODEGA = '02'"), ElementsAre(""));
  EXPECT_THAT(queryColumn("SELECT ARTICULO FROM RDC WHERE BODEGA = '02'"), ElementsAre(""));
}

// Only the first table of the chain is emptied. The tables after it, such as GSAP after GSA, still
// have source rows, and these must stay uncopied.
TEST_P(DuplicationTest, AnEmptyTableEndsTheStepsThatHangOnIt) {
  for (const std::string table : {"ART", "GSA"}) {
    sql("DELETE FROM " + table + " WHERE COMPANIA = '01'");
    duplicate(table);
    EXPECT_THAT(takeCopies(), IsEmpty()) << table;
  }
}

TEST_P(DuplicationTest, CopiesKeepEveryValueAndTheTargetKeepsItsOwnRows) {
  addItems(250);
  sql("UPDATE ART SET DESCRIPCION = 'Año d''oro', PESO_NETO = 0.125, F_ULTTRANS = '2025-02-28'");
  // A1100 is also among the added items, so source and target clash on it, and the target's own
  // description has to win.
  sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO, DESCRIPCION) VALUES ('01', '02', 'A1100', 'Propio')");
  // Stands for a record in hand, which the copy must leave as it was although it passes through
  // the same table.
  driver.set("ART:ARTICULO", "EN MANO");
  duplicate("ART");

  const auto itemsOf = [&](const std::string& warehouse) {
    TextRows rows = query("SELECT * FROM ART WHERE COMPANIA = '01' AND ARTICULO <> 'A1100' AND BODEGA = '" + warehouse +
                          "' ORDER BY ARTICULO");
    // The warehouse is the one column that may differ. SELECT * brings CNSART as well, so the copy
    // must carry the same number.
    for (Texts& row : rows) row.erase(row.begin() + 2);  // the warehouse
    return rows;
  };
  EXPECT_EQ(itemsOf("02"), itemsOf("01"));
  EXPECT_EQ(queryValue("SELECT DESCRIPCION FROM ART WHERE BODEGA = '02' AND ARTICULO = 'A1100'"), "Propio");
  EXPECT_EQ(driver.get("ART:ARTICULO"), "EN MANO");
  EXPECT_EQ(driver.get("GLO:TREG"), "100");
}

TEST_P(DuplicationTest, ARefusedRowIsToldOnceAndEndsTheCopyWhichASecondRunCompletes) {
  addItems(250);
  const bool sqlite = GetParam() == Backend::Sqlite;
  // The check exempts other warehouses because PostgreSQL tests existing rows when a constraint is
  // added, and the source already holds numbers from 1150 up. The trigger needs no exemption, as
  // it only meets later inserts.
  sql(sqlite ? "CREATE TRIGGER VETO BEFORE INSERT ON ART WHEN NEW.CNSART >= 1150 BEGIN SELECT RAISE(ABORT, 'veto'); END"
             : "ALTER TABLE ART ADD CONSTRAINT VETO CHECK (BODEGA <> '02' OR CNSART < 1150)");
  duplicate("ART");
  // PostgreSQL folds the unquoted constraint name to lower case, so "veto" is found on both
  // databases.
  EXPECT_THAT(driver.message(), testing::AllOf(testing::StartsWith("6 "), HasSubstr("veto")));
  // While the message waits, what was copied is there for everyone and nothing is locked.
  EXPECT_NE(queryValue("SELECT COUNT(*) FROM ART WHERE BODEGA = '02'"), "0");
  // Dropping the constraint needs an exclusive lock on ART in PostgreSQL, so this would hang if
  // the copy still held a transaction open behind its message.
  sql(sqlite ? "DROP TRIGGER VETO" : "ALTER TABLE ART DROP CONSTRAINT VETO");
  driver.answer();
  EXPECT_THAT(driver.message(), testing::StartsWith("La copia a la bodega 02 se interrumpió; lo copiado queda allí, "
                                                    "y repetirla la completa.\nArtículos: "));
  driver.answer();
  EXPECT_THAT(driver.windows(), IsEmpty());
  // DES comes after ART in the run, so the refusal has to keep it from starting.
  EXPECT_EQ(queryValue("SELECT COUNT(*) FROM DES WHERE BODEGA = '02'"), "0");

  duplicate("ART");
  EXPECT_EQ(queryValue("SELECT COUNT(*) FROM ART WHERE BODEGA = '02'"), "251");
}

TEST_P(DuplicationTest, AFailedCountOnlyEndsItsOwnStep) {
  sql("ALTER TABLE DES RENAME TO GONE");
  duplicate("ART");
  EXPECT_THAT(driver.message(), testing::StartsWith("6 "));
  // The name is restored while the message waits, because takeCopies() deletes from DES too.
  sql("ALTER TABLE GONE RENAME TO DES");
  driver.answer().answer();
  EXPECT_THAT(takeCopies(), ElementsAre("ART", "RLP", "RDC", "UEP", "GSI", "GSA", "GSAP"));
}

TEST_P(DuplicationTest, AnUnfitTargetOrSourceCopiesNothing) {
  driver.set("GLO:COPIA", "ART").open("WinDupaBDG");
  // Spelling out std::pair once fixes the element type for the whole braced list.
  for (const auto& [target, refusal] : {std::pair{"", "Seleccione Bodega a Duplicar"},
                                        {"01", "No Puede Duplicar a la Misma Bodega"},
                                        {"03", "Bodega Seleccionada No existe "}}) {
    driver.set("GLO:BODEGA_C", target).press("?Button1");
    EXPECT_EQ(driver.message(), refusal);
    EXPECT_EQ(driver.answer().focus(), "?GLO:BODEGA_C");
  }
  // The loop left 03 in the field, so it is blanked first to make 03 a fresh entry. With company
  // 02 in the BDG record, 03 must still not pass as a target, and the list opens instead.
  driver.set("BDG:COMPANIA", "02").type("?GLO:BODEGA_C", "").type("?GLO:BODEGA_C", "03");
  EXPECT_EQ(driver.top(), "Qarn1:SlcBDG");

  // A blank source cannot be mended in this window, so it closes after the message, while a bad
  // target gets the focus back.
  driver.choose("?BROWSE:1", 2).press("?Select:2").set("GLO:BODEGA", "").press("?Button1");
  EXPECT_EQ(driver.message(), "Bodega Origen En Blanco seleccione");
  EXPECT_THAT(driver.answer().windows(), IsEmpty());
  EXPECT_THAT(takeCopies(), IsEmpty());
}

// From the lists' list, by keys: Enter held down through the copy and its end message, or struck again and again
// without a look at the screen, reaches neither. The clerk hears that the keys were dropped, and reads the message once
// the keyboard rests.
TEST_P(DuplicationTest, KeysThatGoOnThroughTheCopyReachNeitherItsMessageNorTheListBehind) {
  using namespace std::chrono_literals;
  // Queues a key about every 40 ms without waiting for the window to react, and settles only at
  // the end.
  const auto strikeOnAndOn = [this] {
    for (const auto until = std::chrono::steady_clock::now() + 1500ms; std::chrono::steady_clock::now() < until;) {
      driver.keyAhead("Return").pause(40ms);
    }
    driver.settle();
  };
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"held", [this] { driver.hold("Return", 1500ms); }},
      {"struck", strikeOnAndOn},
  };
  driver.open("BrwLIP");
  for (const auto& [way, keyOn] : ways) {
    SCOPED_TRACE(way);
    // The tab moves on to the copy button, so the first Enter starts the copy and the others are
    // surplus.
    driver.press("?Button7").keys("02\t");
    ASSERT_EQ(driver.focus(), "?BUTTON1");
    const long beeps = driver.beeps();
    keyOn();
    EXPECT_GT(driver.beeps(), beeps);
    EXPECT_THAT(driver.windows(), ElementsAre("Qarn1:BrwLIP", "Qarn1:WinDupaBDG"));
    EXPECT_THAT(driver.message(), testing::StartsWith("Terminada la copia de la bodega 01 a la bodega 02:"));
    EXPECT_THAT(driver.key("Enter").windows(), ElementsAre("Qarn1:BrwLIP"));
  }
  // Two rounds have run by now, and the second must not have added the row again.
  EXPECT_EQ(queryValue("SELECT COUNT(*) FROM RLP WHERE CODIGO_IDENTIFICADOR = '02'"), "1");

  // Opened again, it offers the same target, and nothing done yet.
  driver.press("?Button7");
  EXPECT_EQ(driver.text("?GLO:BODEGA_C"), "02");
  EXPECT_EQ(driver.text("?GLO:TREG"), "0");
  EXPECT_EQ(driver.text("?LOC:DSCPRO"), "");
}

TEST_P(DuplicationTest, TheListsOfferTheirOwnDataSetButCopyingNeedsTheAddRight) {
  // All but the add right: the window opens and shows its word, but the copy button stays
  // disabled.
  setRights(Rights{.change = true, .remove = true});
  for (const std::string word : {"CAI", "DES", "GSI", "UEP"}) {
    driver.open("Brw" + word).press("?Button7");
    EXPECT_EQ(driver.text("?GLO:COPIA"), word);
    EXPECT_FALSE(driver.isEnabled("?Button1"));
    driver.press("?Close").press("?Close");
  }
}

// The empty prefix is intended, and the backend's name becomes the suffix of each test name.
INSTANTIATE_TEST_SUITE_P(, DuplicationTest, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
