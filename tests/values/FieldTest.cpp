/*
 * Exercises values, typed fields, groups of fields and queues of records. Fields convert what is
 * assigned to them, a group finds, saves and restores the fields registered with it, and a queue
 * moves rows in and out of its own current record.
 */
#include <gtest/gtest.h>

#include "platform/values/Field.h"
#include "platform/values/Group.h"
#include "platform/values/Queue.h"

namespace qarn1 {
namespace {

struct Shelf : Group {
  Shelf() : Group("ETN") {}
  CString<4> CODE{this, "CODE"};
  Real LOAD{this, "LOAD"};
};

// Two texts compare character by character, so "10" comes before "9"; one number on either side
// makes the comparison numeric. The two large integers differ by one beyond the precision of a
// double, so they must not be compared as doubles.
TEST(Value, ComparesTextsAsTextsAndAnythingElseAsNumbers) {
  EXPECT_TRUE(Value("A ") == "A");
  EXPECT_TRUE(Value(" A") != "A");
  EXPECT_TRUE(Value("01") != "1");
  EXPECT_TRUE(Value("10") < "9");
  EXPECT_TRUE(Value("z") < "ñ");
  EXPECT_TRUE(Value("01") == 1);
  EXPECT_TRUE(Value("10") > 9.5);
  EXPECT_TRUE(Value("none") == 0);
  EXPECT_TRUE(Value(-0.0) == 0);
  EXPECT_TRUE(Value(9007199254740993) > 9007199254740992);
  EXPECT_FALSE(Value("0").isBlank());
}

// A value fits when no visible text is cut and no limit is passed; lost decimals or trailing
// spaces do not count. CString<4> keeps three characters, String<4> four. Decimals round before
// the limit is checked: -999.994 becomes -999.99 and fits, while 999.995 would become 1000.00 and
// is held at 999.99.
TEST(Field, AssignmentConvertsAndCuts) {
  const struct {
    // Binds to a temporary field, which the braces of the aggregate initialisation keep alive as
    // long as the array.
    const Field& field;
    Value assigned;
    const char* held;
    bool fits;
  } cases[] = {
      {CString<4>(), "ñandú", "ñan", false},
      {String<4>(), "ñandú", "ñand", false},
      {CString<4>(), "ab cd", "ab", false},
      {CString<4>(), " ñ     ", " ñ", true},
      {CString<4>(), std::string_view("a\0\xFF", 3), "a\uFFFD", true},
      {CString<4>(), 2.5, "2.5", true},
      {Long(), -2.5, "-2", true},
      {Long(), " 7.9", "7", true},
      {Long(), 1e300, "2147483647", false},
      {Short(), -40000, "-32768", false},
      {Byte(), 257, "255", false},
      {Byte(), -1, "0", false},
      {Real(), "none", "0", true},
      {Decimal<5, 2>(), 1.005, "1.01", true},
      {Decimal<5, 2>(), -0.004, "0", true},
      {Decimal<5, 2>(), 12345.6, "999.99", false},
      {Decimal<5, 2>(), -999.994, "-999.99", true},
      {Decimal<5, 2>(), 999.995, "999.99", false},
  };
  for (const auto& [field, assigned, held, fits] : cases) {
    EXPECT_EQ(field.converted(assigned).text(), held);
    EXPECT_EQ(field.canHold(assigned), fits) << held;
  }
}

TEST(Field, CopiesCarryTheValueButNotTheNameOrTheOwner) {
  Shelf shelf;
  CString<4> local{"LOC:CODE"};
  local = "A1";
  shelf.CODE = local;
  shelf.LOAD = 2;
  shelf.LOAD += 0.5;
  EXPECT_TRUE(shelf.CODE == local);
  EXPECT_EQ(shelf.CODE.name(), "ETN:CODE");
  EXPECT_EQ(local.label(), "CODE");

  // The copy must not register with the group, or the shelf would list three fields.
  const auto copy = shelf.CODE;
  EXPECT_EQ(copy.text(), "A1");
  EXPECT_EQ(copy.owner(), nullptr);
  EXPECT_EQ(shelf.fields().size(), 2u);

  local = shelf.LOAD;
  EXPECT_EQ(local.text(), "2.5");
}

TEST(Group, RestoresASnapshot) {
  Shelf shelf;
  *shelf.find("code") = "A1";
  shelf.LOAD = 1.5;
  const Row saved = shelf.snapshot();
  shelf.clear();
  EXPECT_TRUE(shelf.CODE.isBlank() && shelf.LOAD.isBlank());
  shelf.restore(saved);
  EXPECT_EQ(shelf.snapshot(), (Row{"A1", 1.5}));
  // Names match in any case but only as a whole, so the start of CODE finds nothing.
  EXPECT_EQ(shelf.find("CO"), nullptr);
}

TEST(Queue, RewritesAndSortsItsRows) {
  struct Line {
    Long order{"Q:ORDER"};
    CString<2> name;
  };
  Queue<Line> queue;
  for (const char* name : {"a", "b", "c"}) {
    queue.name = name;
    queue.add();
  }
  // Rows count from 1. A successful get loads the row into the queue's own record and makes it the
  // one that put rewrites; the failed get(4) leaves put without a row.
  ASSERT_TRUE(queue.get(1));
  queue.order = 9;
  ASSERT_TRUE(queue.put());
  EXPECT_FALSE(queue.get(4));
  EXPECT_FALSE(queue.put());

  // Only "a" was given an order, 9. The other two tie and must keep the sequence in which they
  // were added, hence "bca".
  queue.sortBy(&Line::order);
  std::string names;
  for (const Line& line : queue) names += line.name.text();
  EXPECT_EQ(names, "bca");

  queue.clearRecord();
  EXPECT_TRUE(queue.order.isBlank());
  EXPECT_EQ(queue.order.name(), "Q:ORDER");
}

}  // namespace
}  // namespace qarn1
