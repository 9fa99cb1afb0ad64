#include <algorithm>
#include <chrono>

#include "platform/values/Calendar.h"
#include "tests/database/Shop.h"

namespace qarn1::shop {
namespace {

class ViewTest : public ShopTest {
 protected:
  const int january_ = dayNumber(2025, 1, 1);
  View view_{BOX};

  void addBoxes() {
    add(BOX, {"A", "1", "ñame", january_ + 1, 5});
    add(BOX, {"A", "2", "Zanahoria", 0, 1});
    add(BOX, {"A", "3", "ajo", january_, 5});
    add(BOX, {"A", "4", "ajo", 0, 0});
    add(BOX, {"A", "5", "", january_, 9});
    add(BOX, {"B", "6", "ajo", 0, 2});
  }

  std::string codes(const std::vector<Row>& rows) const {
    std::string text;
    for (const Row& row : rows) text += row[*view_.indexOf(BOX.CODE)].text();
    return text;
  }

  /// Reads from every row, both ways, with every page size. Call it through ASSERT_NO_FATAL_FAILURE, since it stops at
  /// the first page that is wrong.
  void expectOrder(const std::string& expected) const {
    const std::vector<Row> rows = view_.first(99);
    const std::string backwards(expected.rbegin(), expected.rend());
    ASSERT_EQ(codes(rows), expected);
    EXPECT_EQ(codes(view_.last(99)), backwards);
    for (std::size_t index = 0; index < rows.size(); ++index) {
      for (const int count : {1, 2, 99}) {
        for (const bool inclusive : {false, true}) {
          EXPECT_EQ(codes(view_.after(rows[index], count, inclusive)), expected.substr(index + !inclusive, count));
          EXPECT_EQ(codes(view_.before(rows[index], count, inclusive)),
                    backwards.substr(rows.size() - index - inclusive, count));
        }
      }
    }
  }
};
INSTANTIATE_TEST_SUITE_P(, ViewTest, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

TEST_P(ViewTest, PagesBothWaysFromAnyRowInAnyOrder) {
  addBoxes();
  const std::pair<std::vector<Field*>, std::string> orders[] = {
      {{}, "123456"},
      {{&BOX.NAME}, "523461"},
      {{&BOX.EXPIRY}, "246351"},
      {{&BOX.UNITS, &BOX.EXPIRY, &BOX.NAME}, "426315"},
      {BOX.BYEXPIRY.fields(), "243516"},
  };
  for (const auto& [fields, expected] : orders) {
    view_.setOrder(fields);
    ASSERT_NO_FATAL_FAILURE(expectOrder(expected));
  }
  view_.setRange({{&BOX.SHELF, "A  "}});
  ASSERT_NO_FATAL_FAILURE(expectOrder("24351"));
  view_.setRange({{&BOX.EXPIRY, 0}});
  ASSERT_NO_FATAL_FAILURE(expectOrder("246"));
  view_.setRange({{&BOX.SHELF, "A"}, {&BOX.CODE, 3}, {&BOX.EXPIRY, january_}});
  ASSERT_NO_FATAL_FAILURE(expectOrder("3"));
}

TEST_P(ViewTest, ARangeTakesTheRowsThatOtherProgramsPaddedInTheirPlaceUnlessItIsAStoredKey) {
  addBoxes();
  connection().execute(
      "INSERT INTO BOX (SHELF, CODE, NAME) VALUES ('A ', '1', 'ajo'), ('A   ', '3', 'ajo'), "
      "('A ', '9', ''), ('A\t', '0', '')");
  view_.setOrder({&BOX.NAME});
  view_.setRange({{&BOX.SHELF, "A"}});
  expectOrder("59213341");
  EXPECT_EQ(codes(view_.locate(BOX.NAME, "ajo", 3)), "133");
  view_.setRange({{&BOX.SHELF, "A ", true}});
  expectOrder("91");
  view_.setRange({{&BOX.SHELF, "A", true}});
  expectOrder("52341");
}

TEST_P(ViewTest, LocatesAndFindsARowAgain) {
  addBoxes();
  view_.setOrder(BOX.BYNAME.fields());
  view_.setRange({{&BOX.SHELF, "A"}});
  EXPECT_EQ(codes(view_.locate(BOX.NAME, "a", 9)), "341");
  EXPECT_EQ(codes(view_.locate(BOX.NAME, "ú", 9)), "");

  const Row row = view_.locate(BOX.NAME, "ajo", 1).front();
  view_.load(row);
  BOX.NAME = "zapallo";
  ASSERT_EQ(Access(BOX).Update(), Level::Benign);
  EXPECT_EQ(codes(view_.after(view_.current(), 9, true)), "31");
  EXPECT_EQ(view_.reread(row), view_.current());
  EXPECT_TRUE(view_.sameRecord(row, view_.current()));
  EXPECT_TRUE(view_.inRange(row));
  view_.setFilter("BOX:NAME = 'ajo'");
  EXPECT_FALSE(view_.inRange(row));
  Access(BOX).DeleteRecord();
  EXPECT_FALSE(view_.reread(row));
}

TEST_P(ViewTest, FiltersRunInTheDatabase) {
  addBoxes();
  CString<9> sought{"LOC:SOUGHT"};
  Date day{"LOC:DAY"};
  view_.bind(sought);
  view_.bind(day);
  sought = "a";
  day = january_;
  const std::pair<const char*, const char*> filters[] = {
      {"(box:name = '')", "5"},
      {"UPPER(BOX:NAME) = 'ÑAME  '", "1"},
      {"BOX:UNITS = '5' AND BOX:NAME <> 'ajo' OR BOX:SHELF > 'A'", "16"},
      {"BOX:UNITS > 1.5 and not (BOX:UNITS >= 9 or 'ajo' = CLIP(BOX:NAME))", "1"},
      {"INSTRING(UPPER(CLIP(LOC:SOUGHT)), UPPER(BOX:NAME), 1, 1) > 1", "12"},
      {"INSTRING('j', BOX:NAME, 1, 1) AND BOX:UNITS", "36"},
      {"BOX:EXPIRY < LOC:DAY", "246"},
      {"BOX:EXPIRY <> 0 AND BOX:WEIGHT > -1", "135"},
      {"LOC:SOUGHT = '' OR BOX:CODE = 2", "2"},
  };
  for (const auto& [filter, expected] : filters) {
    view_.setFilter(filter);
    EXPECT_EQ(codes(view_.first(9)), expected) << filter;
  }
  connection().execute("INSERT INTO BOX (SHELF, CODE, NAME, UNITS) VALUES ('A', '7', 'ajo  ', 0), ('A', '8', ' ', 0)");
  const std::pair<const char*, const char*> padded[] = {
      {"BOX:NAME = 'ajo'", "3476"},
      {"BOX:NAME = ''", "58"},
      {"BOX:NAME <> 'ajo' AND BOX:NAME <= 'ajo ' AND BOX:SHELF = 'A'", "258"},
      {"UPPER(BOX:NAME) = 'AJO'", "3476"},
  };
  for (const auto& [filter, expected] : padded) {
    view_.setFilter(filter);
    EXPECT_EQ(codes(view_.first(9)), expected) << filter;
  }
  for (const std::string filter :
       {"BOX:NAME = 'x", "BOX:NONE = 1", "BOX:NAME =", "1 = 1; DROP TABLE BOX", "BOX:NAME = BOX:UNITS"}) {
    view_.setFilter(filter);
    EXPECT_EQ(failureOf([&] { view_.first(1); }), Failure::Filter) << filter;
  }
}

TEST_P(ViewTest, JoinsKeepOrDropRowsWithoutAPartner) {
  addBoxes();
  add(SHL, {"A", "Primero"});
  view_.join(SHL.ID, {&BOX.SHELF}, Join::Outer);
  view_.setOrder({&SHL.NAME});
  ASSERT_NO_FATAL_FAILURE(expectOrder("612345"));
  view_.load(view_.first(1).front());
  EXPECT_EQ(SHL.NAME, "");
  view_.load(view_.last(1).front());
  EXPECT_EQ(SHL.NAME, "Primero");

  add(PRT, {"A", "3", "P"});
  add(PRT, {"A", "3", "Q"});
  add(PRT, {"B", "6", "P", january_});
  view_ = View(BOX);
  view_.join(PRT.ID, {&BOX.SHELF, &BOX.CODE}, Join::Inner);
  ASSERT_NO_FATAL_FAILURE(expectOrder("336"));
}

TEST_P(ViewTest, TheScrollBarSpreadsOverCodesAndNumbers) {
  addManyBoxes(1000);
  for (const std::vector<Field*>& order : {BOX.ID.fields(), {&BOX.UNITS}}) {
    view_.setOrder(order);
    for (const double fraction : {0.0, 0.25, 0.8, 1.0}) {
      const Row row = view_.atFraction(fraction, 5).at(0);
      EXPECT_NEAR(row[*view_.indexOf(BOX.UNITS)].number(), fraction * 1000, 2);
      EXPECT_NEAR(view_.fractionOf(row), fraction, 0.01);
    }
  }
}

TEST_P(ViewTest, APageOfALargeTableCostsAsOneOfASmall) {
  view_.setRange({{&BOX.SHELF, "A"}});
  const auto slowestPage = [&](int rows) {
    const TestDatabase fresh(GetParam());
    createShop();
    addManyBoxes(rows);
    std::chrono::duration<double> slowest{};
    for (const Key* key : BOX.keys()) {
      view_.setOrder(key->fields());
      BOX.restore({"A", 10'000'000 + rows / 2, "Caja 1", 0});
      auto best = std::chrono::duration<double>::max();  // Of several tries, as the machine may be busy.
      for (int attempt = 0; attempt < 10; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(view_.after(view_.current(), 20).size() + view_.before(view_.current(), 20).size(), 40);
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
      }
      slowest = std::max(slowest, best);
    }
    return slowest.count();
  };
  const double small = slowestPage(200);
  EXPECT_LT(slowestPage(100'000), 10 * small);
}

TEST_P(ViewTest, OnlyAListsPagesAndRowsSoughtByKeyArePlannedOnTheirIndexes) {
  if (GetParam() != Backend::Postgres) GTEST_SKIP() << "SQLite plans by the indexes alone";
  const auto settings = [] {
    return rowsOf("SELECT current_setting('enable_seqscan') || ' ' || current_setting('plan_cache_mode')");
  };
  addBoxes();
  EXPECT_EQ(settings(), "on auto");
  view_.first(2);
  ASSERT_EQ(Access(BOX).TryFetch(BOX.ID), Level::Benign);
  EXPECT_EQ(settings(), "on auto");

  Transaction transaction;
  {
    const PlannedByKey byKey;
    EXPECT_EQ(settings(), "off force_generic_plan");
    EXPECT_EQ(failureOf([] { connection().execute("SELECT CAST('x' AS INTEGER)"); }), Failure::Statement);
    EXPECT_EQ(settings(), "off force_generic_plan");  // what the failed statement undid is set again
  }
  EXPECT_EQ(settings(), "on auto");
  view_.first(2);
  transaction.rollBack();
  EXPECT_EQ(settings(), "on auto");
}

}  // namespace
}  // namespace qarn1::shop
