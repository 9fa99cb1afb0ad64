/*
 * Checks pictures, the short codes that say how a value is shown and typed. Format turns a value
 * into text, and parse turns text into a value or into nothing when the text does not fit. The
 * tables cover the round trip first, then each direction alone, then the rounding and negative
 * variants.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/values/Calendar.h"
#include "platform/values/Picture.h"

namespace qarn1 {
namespace {

struct Case {
  const char* picture;
  Value value;
  const char* text;
};

const int march7 = dayNumber(2025, 3, 7);

// Times count hundredths of a second from 1, so 23.59.59 is 86399 * 100 + 1 = 8639901.
TEST(Picture, ReadsBackWhatItWrites) {
  const Case cases[] = {
      {"@s4", " añó", " añó"},
      {"@n2", 0, "0"},
      {"@n12", 999999999, "999,999,999"},
      {"@n-12.2", -123456.5, "-123,456.50"},
      {"@n9.5", 0.125, "0.12500"},
      {"@n02", 3, "03"},
      {"@N04", 1234, "1234"},
      {"@n015.2", 1234.5, "000000001234.50"},
      {"@d6.", march7, "07.03.2025"},
      {"@d6.", 0, ""},
      {"@t4.", 1, "00.00.00"},
      {"@t4.", 8639901, "23.59.59"},
  };
  for (const auto& [picture, value, text] : cases) {
    EXPECT_EQ(Picture(picture).format(value), text) << picture;
    EXPECT_EQ(Picture(picture).parse(text), std::optional(value)) << picture << " " << text;
  }
}

// A number that does not fit is replaced by hashes, never cut: 999.995 rounds to 1000.00, seven
// characters for a width of six. Text may be cut to the width of a text picture, and text that is
// no plain number or date is shown as it stands.
TEST(Picture, NeverShowsAWrongValue) {
  const Case cases[] = {
      {"@n12", 1234.56, "1,235"},
      {"@n6.2", 1.005, "1.01"},
      {"@n6.2", -0.001, "0.00"},
      {"@n6.2", -2.5, "-2.50"},
      {"@n6.2", 999.995, "######"},
      {"@n015.2", -2.5, "-00000000002.50"},
      {"@n2", -10, "##"},
      {"@n2", "07", "7"},
      {"@n2", "MAYOR", "MAYOR"},
      {"@n2", "1E1", "1E1"},
      {"@n2", "", ""},
      {"@s4", 2025, "2025"},
      {"@s2", 2025, "##"},
      {"@s2", "ñandú", "ña"},
      {"@d6.", "pronto", "pronto"},
      {"@d6.", "72687", "01.01.2000"},
      {"@d6.", 1e12, "##########"},
  };
  for (const auto& [picture, value, text] : cases) EXPECT_EQ(Picture(picture).format(value), text) << picture;
}

TEST(Picture, TakesWhatPeopleType) {
  // Two-digit years need a century, so today is fixed to keep the expected 2025 and 1998 from
  // depending on the day of the run.
  fixClock(march7, 1);
  const Case cases[] = {
      {"@n12", 1235, "1,235.00"},
      {"@n12", 1235, "       1,235"},
      {"@n6.2", 0.5, ".5"},
      {"@d6.", march7, "7/3/2025"},
      {"@d6.", march7, "07032025"},
      {"@d6.", march7, "7-3-25"},
      {"@d6.", dayNumber(1998, 3, 7), "070398"},
  };
  for (const auto& [picture, value, text] : cases) {
    EXPECT_EQ(Picture(picture).parse(text), std::optional(value)) << picture << " " << text;
  }
  // The expectations above do not leave the function when they fail, so the clock is released in
  // either case.
  releaseClock();
}

// A comma is accepted only where it groups thousands, and a decimal beyond the picture is refused
// rather than rounded. "1000000" fails on width: written as 1,000,000.00 it needs twelve
// characters, not ten.
TEST(Picture, RefusesWhatDoesNotFit) {
  for (const char* text :
       {"-1", "1,5", "0,125", "1234,567", "1.234,50", "1.2.3", "1e3", "12a", ".", "1000000", "0.125", "1,200.001"}) {
    EXPECT_FALSE(Picture("@n10.2").parse(text)) << text;
  }
  EXPECT_FALSE(Picture("@n7").parse("1,200.5"));
  for (const char* text : {"31.02.2025", "1.13.2025", "1.1.202", "1.1.0202", "1.1", "1.1.2025.", "257.1.2025", "hoy"}) {
    EXPECT_FALSE(Picture("@d6.").parse(text)) << text;
  }
  EXPECT_FALSE(Picture("@s2").parse("abc"));
  EXPECT_FALSE(Picture("@t4.").parse("24.00"));
  EXPECT_THROW(Picture("@x9"), std::invalid_argument);
}

// Rounding lifts only the limit on decimals; text that is no number is still refused.
TEST(Picture, RoundsOnlyWhenAskedTo) {
  EXPECT_EQ(Picture("@n12").parseRounding("1234.56"), std::optional<Value>(1235));
  EXPECT_EQ(Picture("@n6.2").parseRounding("0.125"), std::optional<Value>(0.13));
  EXPECT_FALSE(Picture("@n6.2").parseRounding("12a"));
}

// The sign gets a place of its own, so -99 fits a width of two, but the room gained cannot be used
// for a third digit.
TEST(Picture, AllowingNegativeMakesRoomForTheSignAlone) {
  const Picture picture = Picture("@n2").allowingNegative();
  EXPECT_EQ(picture.parse("-99"), std::optional<Value>(-99));
  EXPECT_FALSE(picture.parse("100"));
}

}  // namespace
}  // namespace qarn1
