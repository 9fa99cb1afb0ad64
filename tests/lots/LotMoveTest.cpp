/*
 * Splits lots with LotMove on each test database and checks the rows that result. A test stores
 * lots with addLot, fills the record buffers with open, then calls keep, which puts the quantity
 * to retain in SAIL.EXIST and runs the move; the rest of the month's quantity goes to a derived
 * lot with a free number after the '#'. Opening must come first, because the move works from those
 * buffers. Refusals and failed writes are checked by comparing dumps of four tables, and the FUSE
 * table makes a chosen write fail.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>
#include <latch>
#include <random>

#include "platform/classes/RelationManager.h"
#include "platform/values/Calendar.h"
#include "qarn1/lots/LotMove.h"
#include "suite/business/Stock.h"
#include "suite/dictionary/Lots.h"
#include "tests/dictionary/DictionaryFixture.h"

namespace qarn1 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr const char* kNegative = "No Puede Ingresar Existencias Negativas";

/// It is March 2025. Item A has a stock of 40, of which lot X#1 has 15.
class Move : public DictionaryFixture {
 protected:
  Move() {
    // The move works on the current month, so the date is pinned to March 2025. The destructor
    // releases the clock, or later tests would inherit the date.
    fixClock(dayNumber(2025, 3, 7), 1);
    GLO.CIAUSR = "01";
    GLO.BODEGA = "01";
    insert("SAI", "ARTICULO, ANO, MES, Q_INICIAL, EXIST", "'A', '2025', '03', 30, 10");
    addLot("X#1", {{"2025", "02", 0, 10}, {"2025", "03", 10, 5}, {"2026", "01", 15, 2}});
  }
  ~Move() override { releaseClock(); }

  // The stock of a month is initial plus ofTheMonth. X#1 has 10 + 5 = 15 in March 2025, which is
  // the initial of its next row.
  struct StoredMonth {
    std::string year, month;
    double initial, ofTheMonth;
  };

  // Columns and values go into the statement as they stand, so text must arrive quoted, by hand or
  // through sqlLiteral.
  static void insert(std::string_view table, std::string_view columns, std::string_view values) {
    connection().execute(
        fmt::format("INSERT INTO {} (COMPANIA, BODEGA, {}) VALUES ('01', '01', {})", table, columns, values));
  }

  /// With two movements in March, the first of them stored last.
  void addLot(const std::string& lot, const std::vector<StoredMonth>& months) {
    // The subgroup is D'1, with a quote in it, which has to survive when the place is copied to
    // the derived lot.
    insert("LIV", "LOTENROINTERNO, INDICEGRUPO, GRUPO, INDICESUBGRUPO, SUBGRUPO",
           sqlLiteral(lot) + ", 'Zona', 'CUARENTENA-NORTE', 'Posicion', 'D''1'");
    insert("ARTL", "ARTICULO, LOTENROINTERNO", "'A', " + sqlLiteral(lot));
    for (const auto& [year, month, initial, ofTheMonth] : months) {
      // Row numbers count down, so the order of the numbers is the reverse of the order of
      // insertion. The costs 7 and 8 are there to show that the old lot keeps them while the
      // derived lot starts at 0.
      insert("SAIL", "CNSSAIL, ARTICULO, LOTENROINTERNO, ANO, MES, Q_INICIAL, EXIST, COSTO_I, COSTO",
             fmt::format("{}, 'A', {}, '{}', '{}', {}, {}, 7, 8", --rowNumber_, sqlLiteral(lot), year, month, initial,
                         ofTheMonth));
    }
    // Both quantity columns add up to 5 (-1 + 6 and -2 + 7), the March quantity of X#1. Tests that
    // need other movements delete these first.
    for (const char* movement : {"-1, -2, 'SV'", "6, 7, 'EC'"}) {
      insert("MVM", "CNSMVM, ARTICULO, LOTENROINTERNO, ANO, MES, CANTIDAD, Q_MVMES, TRANS",
             fmt::format("{}, 'A', {}, '2025', '03', {}", --rowNumber_, sqlLiteral(lot), movement));
    }
  }

  /// As the list of an item's lots opens the form.
  static LotMove open(const std::string& lot) {
    // LotMove takes no arguments, so LIV and ARTL must name the lot before it is built. The stock
    // before the change is taken last, since nothing earlier in this method fills SAIL.
    LIV.restore({"01", "01", lot});
    EXPECT_EQ(Access(LIV).Fetch(LIV.LIVLLAVE), Level::Benign);
    ARTL.restore({"01", "01", "A", lot});
    LotMove move;
    LotStockBeforeChange = stockOf(SAIL);
    return move;
  }

  /// Answers "moved", or why not.
  static std::string keep(LotMove& move, double quantity) {
    SAIL.EXIST = quantity;
    // The lambda is the form's own save of the lot, which the move runs among its other writes.
    // When it fails, the refusal has an empty text, because the file's manager does the reporting.
    const auto refusal = move.run([] { return Relate(LIV).Update() == Level::Benign; });
    return refusal ? refusal->text : "moved";
  }

  static std::string keep(const std::string& lot, double quantity) {
    LotMove move = open(lot);
    return keep(move, quantity);
  }

  static std::vector<std::string> rows(std::string_view sql) {
    std::vector<std::string> lines;
    for (const Row& row : connection().query(sql)) {
      std::string& line = lines.emplace_back();
      // Comparing addresses finds the first value of the row, which gets no space before it, so a
      // row reads like "X#1 EC 4 5".
      for (const Value& value : row) line += (&value == &row.front() ? "" : " ") + value.text();
    }
    return lines;
  }

  // Sorted by key, so that two dumps compare equal whatever order the database returns rows in.
  static std::vector<std::vector<std::string>> everything() {
    return {rows("SELECT * FROM SAIL ORDER BY CNSSAIL"), rows("SELECT * FROM MVM ORDER BY CNSMVM"),
            rows("SELECT * FROM LIV ORDER BY LOTENROINTERNO"), rows("SELECT * FROM ARTL ORDER BY LOTENROINTERNO")};
  }

  // Goes through VEREXIST instead of reading SAIL, so a month without a row of its own can be
  // asked for too. PCTO carries the lot.
  static double stock(const std::string& lot, int year, int month) {
    PCTO.LOTENROINTERNO = lot;
    return VEREXIST("01", "A", year, month, PCTO);
  }

  /// From now on, the write that takes FUSE.WRITES to zero fails.
  void installFuse() {
    connection().execute("CREATE TABLE FUSE (WRITES INTEGER)");
    // Each watched write subtracts one and fails only on reaching exactly zero. Starting from 0 or
    // below, the count just goes further down, so the fuse is off; starting from n, the nth write
    // fails.
    connection().execute("INSERT INTO FUSE VALUES (0)");
    // Postgres triggers need a function to call, while the other backend takes the same steps
    // inline in the trigger.
    if (GetParam() == Backend::Postgres) {
      connection().execute(
          "CREATE FUNCTION BURN() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN UPDATE FUSE SET WRITES = WRITES - 1; "
          "IF (SELECT WRITES FROM FUSE) = 0 THEN RAISE 'boom'; END IF; RETURN NEW; END $$");
    }
    const char* action = GetParam() == Backend::Postgres
                             ? "EXECUTE FUNCTION BURN()"
                             : "BEGIN UPDATE FUSE SET WRITES = WRITES - 1; "
                               "SELECT RAISE(ABORT, 'boom') FROM FUSE WHERE WRITES = 0; END";
    for (const char* table : {"SAIL", "MVM", "LIV", "ARTL"}) {
      for (const char* write : {"INSERT", "UPDATE"}) {
        connection().execute(
            fmt::format("CREATE TRIGGER {0}_{1} BEFORE {1} ON {0} FOR EACH ROW {2}", table, write, action));
      }
    }
  }

  /// Each user opens a lot and, once all have, keeps a quantity of it.
  static std::vector<std::string> atOnce(const std::vector<std::pair<std::string, double>>& users) {
    // Declared before the futures, so it outlives the tasks that wait on it: the futures'
    // destructors join their threads first.
    std::latch opened(std::ssize(users));
    std::vector<std::future<std::string>> answers;
    for (const auto& user : users) {
      // The async policy is required. Deferred tasks would run one by one inside get, and the
      // first would wait at the latch forever.
      answers.push_back(std::async(std::launch::async, [&] {
        LotMove move = open(user.first);
        opened.arrive_and_wait();
        return keep(move, user.second);
      }));
    }
    std::vector<std::string> texts;
    for (auto& answer : answers) texts.push_back(answer.get());
    return texts;
  }

  int rowNumber_ = 10'000;
};

TEST_P(Move, TheDerivedLotGetsBalancesAMovementALinkAndThePlaceThatTheLotHad) {
  GLO.ARTICULO = "another";
  LotMove move = open("X#1");
  // The globals are changed around the opening to show that the move keeps to the item and
  // warehouse of the opened lot: the rows below still say 01 and A.
  GLO.BODEGA = "02";
  LIV.NROLOTE = "N-7";
  LIV.GRUPO = "APROBADO";
  LIV.INDICEGRUPO = "Area";
  LIV.INDICESUBGRUPO = "Estante";
  ASSERT_EQ(keep(move, 3), "moved");

  // Keeping 3 of March's 5 moves 2. The old lot's March falls to 3 and its next initial from 15 to
  // 13, while the derived lot gets 2 in March and still holds 2 in January. February is untouched.
  EXPECT_THAT(rows("SELECT LOTENROINTERNO, BODEGA, ARTICULO, ANO, MES, Q_INICIAL, EXIST, COSTO_I, COSTO FROM SAIL "
                   "ORDER BY 1, 4, 5"),
              ElementsAre("X#1 01 A 2025 02 0 10 7 8", "X#1 01 A 2025 03 10 3 7 8", "X#1 01 A 2026 01 13 2 7 8",
                          "X#2 01 A 2025 03 0 2 0 0", "X#2 01 A 2026 01 0 2 0 0"));
  EXPECT_THAT(rows("SELECT DISTINCT COUNT(*) FROM SAIL GROUP BY CNSSAIL"), ElementsAre("1"));
  // The 2 moved come off the movement with the lowest number, 6 to 4 and 7 to 5, and the derived
  // lot gets a copy of it for 2.
  EXPECT_THAT(rows("SELECT LOTENROINTERNO, TRANS, CANTIDAD, Q_MVMES FROM MVM ORDER BY CNSMVM"),
              ElementsAre("X#1 EC 4 5", "X#1 SV -1 -2", "X#2 EC 2 2"));
  // The old lot takes the place typed in the form and the derived lot the place stored before, but
  // both take the lot number typed.
  EXPECT_THAT(rows("SELECT LOTENROINTERNO, NROLOTE, INDICEGRUPO, GRUPO, INDICESUBGRUPO, SUBGRUPO FROM LIV ORDER BY 1"),
              ElementsAre("X#1 N-7 Area APROBADO Estante D'1", "X#2 N-7 Zona CUARENTENA-NORTE Posicion D'1"));
  EXPECT_THAT(rows("SELECT * FROM ARTL ORDER BY 4"), ElementsAre("01 01 A X#1", "01 01 A X#2"));
}

TEST_P(Move, TheFirstCheckThatFailsSpeaksAndNothingIsWritten) {
  addLot("USED#1", {{"2025", "03", 0, 5}, {"2025", "04", 5, -4}});
  addLot(std::string(39, 'F') + "#", {{"2025", "03", 0, 5}});
  const auto before = everything();
  EXPECT_EQ(keep("X#1", 41), "La Existencia 41 del Lote a Cambiar es Mayor a la del Articulo 40");
  EXPECT_EQ(keep("X#1", 16), "La Existencia a Cambiar es Mayor que Existencia del Lote 15");
  EXPECT_EQ(keep("X#1", -1), kNegative);
  // The quantity passes the limit of 15 but exceeds March's own 5, so the derived lot would get 5
  // - 8 = -3.
  EXPECT_EQ(keep("X#1", 8),
            "El lote conservaría 8, más que los 5 del mes.\nEl lote derivado quedaría con una existencia de -3 en "
            "03/2025");
  // Later months count as well. Moving 5 - 3 = 2 lowers April's initial from 5 to 3, and its
  // movement of -4 then leaves -1.
  EXPECT_EQ(keep("USED#1", 3), "El lote USED#1 quedaría con una existencia de -1 en 04/2025");
  EXPECT_THAT(keep(std::string(39, 'F') + "#", 3), StartsWith("No queda un número libre"));

  LotMove move = open("X#1");
  // The form was opened in March and is kept in April, so even a quantity that is otherwise
  // acceptable is refused.
  fixClock(dayNumber(2025, 4, 1), 1);
  EXPECT_EQ(keep(move, 1), "El mes cambió mientras esta ventana estaba abierta.\nSalga y ábrala de nuevo.");
  EXPECT_EQ(everything(), before);
}

TEST_P(Move, TheMovedQuantityLeavesTheMonthsMovementsInTurnEachDownToZero) {
  struct Case {
    std::vector<std::string> movements;  // CANTIDAD and Q_MVMES, in the order of their numbers
    std::vector<std::string> after;      // the same, and the derived lot's copy last
  };
  // Each case moves 5 - 2 = 3, and the two columns are reduced independently. In the second,
  // CANTIDAD takes it from the second movement and Q_MVMES from the first. In the last, the
  // positive CANTIDAD values cover only 2, so the remaining 1 comes off the first movement, -1 to
  // -2.
  const Case cases[] = {
      {{"0, 0", "4, 4"}, {"0 0", "1 1", "3 3"}},
      {{"0, 4", "4, 0", "9, 9"}, {"0 1", "1 0", "9 9", "3 3"}},
      {{"2, 2", "2, 2"}, {"0 0", "1 1", "3 3"}},
      {{"-1, 1", "1, -1", "1, 1"}, {"-2 -1", "0 -1", "0 0", "3 3"}},
  };
  for (int number = 0; const Case& each : cases) {
    SCOPED_TRACE(number);
    const std::string lot = fmt::format("M{}#", number++);
    addLot(lot + "1", {{"2025", "03", 10, 5}});
    // Only the case's own movements may count, so those that addLot stored are removed.
    connection().execute("DELETE FROM MVM WHERE LOTENROINTERNO = ?", {lot + "1"});
    int movementNumber = 50'000 + 10 * number;  // the derived lot's copy takes the number after the highest
    for (const std::string& movement : each.movements) {
      insert("MVM", "CNSMVM, ARTICULO, LOTENROINTERNO, ANO, MES, CANTIDAD, Q_MVMES",
             fmt::format("{}, 'A', '{}1', '2025', '03', {}", ++movementNumber, lot, movement));
    }
    ASSERT_EQ(keep(lot + "1", 2), "moved");
    EXPECT_EQ(rows("SELECT CANTIDAD, Q_MVMES FROM MVM WHERE LOTENROINTERNO LIKE '" + lot + "%' ORDER BY CNSMVM"),
              each.after);
  }
}

TEST_P(Move, TheNumberIsOneThatNothingInTheWarehouseBears) {
  insert("LIV", "LOTENROINTERNO", "'X#2'");
  // Each table holds one number, X#3 to X#6, under another item. With X#2 in LIV, the first free
  // number is X#7.
  for (int number = 3; const char* table : {"SAIL", "SAI", "MVM", "ARTL"}) {
    insert(table, "ARTICULO, LOTENROINTERNO", fmt::format("'B', 'X#{}'", number++));
  }
  // The same number in another warehouse does not make it taken.
  connection().execute("INSERT INTO LIV (COMPANIA, BODEGA, LOTENROINTERNO) VALUES ('01', '02', 'X#7')");
  // A lot without movements can still be moved, and no movement is made up for the derived lot.
  connection().execute("DELETE FROM MVM WHERE ARTICULO = 'A'");

  ASSERT_EQ(keep("X#1", 0), "moved");
  EXPECT_EQ(stock("X#7", 2025, 3), 5);
  EXPECT_EQ(count("MVM WHERE ARTICULO = 'A'"), 0);
}

TEST_P(Move, AFailureAtAnyWriteUndoesAllAndAllowsAnotherTry) {
  installFuse();
  const auto before = everything();
  LotMove move = open("X#1");
  LIV.NROLOTE = "N-7";
  // keep sets this same value on each try, so it must be in the buffer before the snapshot that
  // the buffers are compared with.
  SAIL.EXIST = 3;
  const auto buffers = [] { return std::vector{LIV.snapshot(), LIV.lastRead(), SAIL.snapshot(), ARTL.snapshot()}; };
  const auto typed = buffers();

  // One entry for each write of the move, in order; the entry's position is the fuse's setting.
  // The pattern must match the whole answer, so "" accepts only an empty text.
  const char* stops[] = {".+ 6 SAIL",
                         ".+ 6 SAIL",
                         "",  // the lot's own save, which its manager reports
                         "ERROR AL CREAR SAIL",
                         "ERROR AL ACTUALIZAR MVM .+",
                         "ERROR AL ACTUALIZAR MVM .+",
                         "ERROR AL INSERTAR MVM",
                         "ERROR AL CREAR SAIL",
                         "Error al Insertar LIV 6  .*boom.*",
                         "ERROR AL ACTUALIZAR ZONA EN LIV",
                         "ERROR AL ACTUALIZAR ZONA EN LIV",
                         ".+ 6 ARTL"};
  int write = 1;
  for (const char* stop : stops) {
    SCOPED_TRACE(write);
    connection().execute("UPDATE FUSE SET WRITES = ?", {write++});
    EXPECT_THAT(keep(move, 3), MatchesRegex(stop));
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(buffers(), typed);
  }
  // Of the twelve failures, only the lot's own save is reported outside the answer.
  EXPECT_THAT(reports_, ElementsAre(HasSubstr("boom")));

  // The fuse is now one past the last entry. Success shows that the move has no further write that
  // the list leaves out.
  connection().execute("UPDATE FUSE SET WRITES = ?", {write});
  ASSERT_EQ(keep(move, 3), "moved");
  EXPECT_EQ(stock("X#2", 2025, 3), 2);
}

TEST_P(Move, MovementsThatCannotBeReadAreNotTakenForNone) {
  // With the column renamed, reading the movements fails. That must stop the move, unlike a lot
  // that simply has none.
  connection().execute("ALTER TABLE MVM RENAME COLUMN MES TO PERIODO");
  const auto before = everything();
  EXPECT_THAT(keep("X#1", 3), MatchesRegex(".+ 6 MVM"));
  EXPECT_EQ(everything(), before);
}

TEST_P(Move, RandomLotsKeepTheirStockInEveryMonthOrAreLeftAlone) {
  // The item's stock is made so large that its check does not refuse any quantity tried here.
  connection().execute("UPDATE SAI SET EXIST = 1e6");
  installFuse();
  // A fixed seed repeats the same lots on each run with the same standard library, so a failing
  // round can be found again.
  std::mt19937 random(7);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  int moves = 0;
  for (int round = 0; round < 80; ++round) {
    SCOPED_TRACE(round);
    const std::string lot = fmt::format("R{}#1", round);
    const std::string derived = fmt::format("R{}#2", round);
    // Months of 2025 and 2026, with gaps, and now and then one that does not start where the last one ended.
    std::vector<StoredMonth> months;
    double carried = between(0, 3000) / 100.0;
    int receivedInMarch = 0;
    // Months count on from January 2025, so 13 is January 2026. February and March always get a
    // row; after that, steps of 1 to 6 leave gaps.
    for (int month = 2; month <= 15; month += month < 3 ? 1 : between(1, 6)) {
      // March receives 1.01 to 50.00, so there is something to move; other months may gain or lose
      // up to 15.00.
      const int hundredths = month == 3 ? receivedInMarch = between(101, 5000) : between(-1500, 1500);
      months.push_back(
          {month > 12 ? "2026" : "2025", fmt::format("{:02}", (month - 1) % 12 + 1), carried, hundredths / 100.0});
      carried += hundredths / 100.0 + (between(0, 9) == 0 ? between(-20, 20) : 0);
    }
    // Turns the fuse off, or storing the lot could trip the setting left by the round before.
    connection().execute("UPDATE FUSE SET WRITES = 0");
    addLot(lot, months);
    const auto stocks = [](const std::string& number) {
      std::vector<double> each;
      for (int month = 0; month < 16; ++month) each.push_back(stock(number, 2025 + month / 12, month % 12 + 1));
      return each;
    };
    const std::vector<double> held = stocks(lot);
    const auto before = everything();

    // Zero or less leaves the fuse off; a positive number fails that write, if the move gets so
    // far.
    connection().execute("UPDATE FUSE SET WRITES = ?", {between(-20, 20)});
    // Starts at -1 to include a refusal. The upper bound stays below March's receipt (1.01 gives
    // 1), except when the occasional extra 10 goes past it.
    if (keep(lot, between(-1, (receivedInMarch - 1) / 100) + 10 * (between(0, 9) == 0)) != "moved") {
      ASSERT_EQ(everything(), before);
      continue;
    }
    ++moves;
    const std::vector<double> kept = stocks(lot), moved = stocks(derived);
    for (std::size_t month = 0; month < held.size(); ++month) {
      EXPECT_NEAR(kept[month] + moved[month], held[month], 1e-9) << month;
      // January and February lie before the move and may already be negative, so only the months
      // from March on must stay at zero or above.
      EXPECT_TRUE(month < 2 || (kept[month] > -1e-9 && moved[month] >= 0)) << month;
    }
    // The movements from addLot total 5 whatever the random balances are, and the split must keep
    // that total.
    EXPECT_NEAR(connection()
                    .query("SELECT SUM(CANTIDAD) FROM MVM WHERE LOTENROINTERNO IN (?, ?)", {lot, derived})[0][0]
                    .number(),
                5, 1e-9);
  }
  // Guards against a run in which refusals and blown fuses leave almost nothing tested.
  EXPECT_GT(moves, 20);
}

TEST_P(Move, OfTwoUsersOnOneLotOneMovesAndTheOtherIsTold) {
  for (int round = 0; round < 10; ++round) {
    const std::string stem = fmt::format("T{}#", round);
    addLot(stem + "1", {{"2025", "03", 10, 5}, {"2025", "04", 15, 0}});
    // Either user may win, hence the unordered match. The loser opened the lot on a balance that
    // the winner has since changed.
    EXPECT_THAT(atOnce({{stem + "1", 3}, {stem + "1", 1}}),
                testing::UnorderedElementsAre("moved", StartsWith("El saldo del lote cambió")));
    EXPECT_EQ(stock(stem + "1", 2025, 4) + stock(stem + "2", 2025, 4), 15);
    EXPECT_EQ(count("LIV WHERE LOTENROINTERNO LIKE '" + stem + "%'"), 2);
  }
}

TEST_P(Move, TwoUsersOnNeighbouringLotsGetANumberEach) {
  for (int round = 0; round < 10; ++round) {
    const std::string stem = fmt::format("T{}#", round);
    for (const char* number : {"1", "2"}) addLot(stem + number, {{"2025", "03", 10, 5}});
    // Both lots share the stem, so both would derive number 3. One must get 4 instead, and the
    // quantities moved, 5 - 3 = 2 and 5 - 1 = 4, may land either way round.
    EXPECT_THAT(atOnce({{stem + "1", 3}, {stem + "2", 1}}), ElementsAre("moved", "moved"));
    EXPECT_THAT((std::vector{stock(stem + "3", 2025, 3), stock(stem + "4", 2025, 3)}),
                testing::UnorderedElementsAre(2, 4));
  }
}

INSTANTIATE_TEST_SUITE_P(, Move, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
