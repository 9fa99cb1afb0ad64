/*
 * Checks that againstBound adds decimals to the usual two until a figure can be told from its
 * bound.
 */
#include <gtest/gtest.h>

#include "bench/Figures.h"

namespace qarn1 {
namespace {

TEST(Figures, AFigureShowsTheDigitsThatDecideItsBound) {
  const struct {
    double figure, bound;
    const char* shown;
  } cases[] = {
      {1.5, 2, "1.50"},
      {2, 2, "2.00"},
      {2.004, 2, "2.004"},
      {1.996, 2, "1.996"},
      {5.4000001, 5.4, "5.4000001"},
      {1.2345, 1.234, "1.2345"},
      {2 + 1e-12, 2, "2.000000000001"},
  };
  // 1.996 against 2 must not be shown as 2.00.
  for (const auto& [figure, bound, shown] : cases) EXPECT_EQ(againstBound(figure, bound), shown) << figure;
}

}  // namespace
}  // namespace qarn1
