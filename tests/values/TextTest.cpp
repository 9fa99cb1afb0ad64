/*
 * Checks the text helpers: counting and cutting UTF-8 text, changing case, repairing broken bytes,
 * and converting between text and numbers. The last test covers sums and comparisons of amounts
 * held as doubles.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/values/Text.h"

namespace qarn1 {
namespace {

using namespace std::string_view_literals;

// "Ñandú" has five characters in seven bytes, so a cut by bytes could split a letter. Positions
// start at 1: a length past the end is shortened, a start past the end gives an empty text.
TEST(Text, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(characterCount("Año €"), 5);
  EXPECT_EQ(firstCharacters("Ñandú", 2), "Ña");
  EXPECT_EQ(firstCharacters("Ñandú", -1), "");
  EXPECT_EQ(substring("Ñandú", 4, 9), "dú");
  EXPECT_EQ(substring("Ñandú", 6, 1), "");
  EXPECT_EQ(padded("Año", 5), "Año  ");
  EXPECT_EQ(padded("Año", 2), "Añ");
}

TEST(Text, KnowsTheCaseOfSpanishLetters) {
  EXPECT_EQ(upper("cigüeña á"), "CIGÜEÑA Á");
  EXPECT_EQ(lower("CIGÜEÑA Á"), "cigüeña á");
  EXPECT_TRUE(equalsIgnoringCase("Año", "AÑO"));
  EXPECT_FALSE(equalsIgnoringCase("Año", "ANO"));
  EXPECT_FALSE(equalsIgnoringCase("Año", "AÑOS"));
}

TEST(Text, SanitizingLeavesValidUtf8WithoutNul) {
  // The sv suffix keeps the length, so the text goes on past the NUL.
  EXPECT_EQ(sanitized("a\0ñ"sv), "añ");
  EXPECT_EQ(sanitized("a\xC3'"), "a\uFFFD'");        // a broken lead byte does not swallow the quote
  EXPECT_EQ(sanitized("\xC0\xA7"), "\uFFFD\uFFFD");  // an overlong quote
  EXPECT_EQ(sanitized("\xE2\x82"), "\uFFFD\uFFFD");  // cut short at the end
}

// A refused text converts to 0, the same result as "0", so isNumber is needed to tell them apart.
// "1e999" is refused because it exceeds the range of a double.
TEST(Text, ReadsOnlyWholeTextsAsNumbers) {
  for (const auto& [text, number] :
       {std::pair{" 12.5 ", 12.5}, {"-.5", -0.5}, {"+7", 7.0}, {"007", 7.0}, {"1e+06", 1e6}, {"3.", 3.0}}) {
    EXPECT_TRUE(isNumber(text)) << text;
    EXPECT_EQ(toNumber(text), number) << text;
  }
  for (const char* text : {"", " ", "-", "+", ".", "12a", "1 2", "1,5", "+-1", "nan", "inf", "0x10", "1e999"}) {
    EXPECT_FALSE(isNumber(text)) << text;
    EXPECT_EQ(toNumber(text), 0) << text;
  }
}

// The result never uses an exponent, and binary noise is dropped: 0.1 + 0.2 is 0.30000000000000004
// as a double but is written "0.3".
TEST(Text, WritesANumberInItsShortestForm) {
  for (const auto& [number, text] : {std::pair{2.5, "2.5"},
                                     {10.0, "10"},
                                     {-0.125, "-0.125"},
                                     {-0.0, "0"},
                                     {0.1 + 0.2, "0.3"},
                                     {1e-7, "0.0000001"},
                                     {1e20, "100000000000000000000"}}) {
    EXPECT_EQ(numberText(number), text);
  }
}

TEST(Text, AmountsAddAndCompareWithoutTheNoiseOfBinaryArithmetic) {
  EXPECT_EQ(amountSum(0.1, 0.2), 0.3);
  // Plain subtraction would leave about -2.8e-17 here instead of zero.
  EXPECT_EQ(amountSum(amountSum(0.3, -0.1), -0.2), 0);
  EXPECT_EQ(amountSum(1234567.891, 0.004), 1234567.895);
  EXPECT_EQ(amountSum(-0.5, 0.5), 0);
  // The tolerance has to swallow binary noise, as in 100 * 1.1, yet still separate amounts a
  // millionth apart and a difference of 1 at 1e13.
  const struct {
    double one;
    double other;
    int order;
  } cases[] = {
      {100 * 1.1, 110, 0}, {0.1 + 0.2, 0.3, 0}, {1, 1.000001, -1}, {-2.5, -2.6, 1}, {1e13 + 1, 1e13, 1},
  };
  for (const auto& [one, other, order] : cases) EXPECT_EQ(compareAmounts(one, other), order) << one << " " << other;
}

}  // namespace
}  // namespace qarn1
