#include <map>

#include "tests/system/SystemTest.h"

namespace qarn1 {
namespace {

constexpr int kMostStops = 80;

class EveryWindow : public SystemTest {};

/// The focus is moved by the procedure, not by Qt, and yet each control must show it as it would to a typist.
TEST_P(EveryWindow, ShowsAnotherPictureAtEachStopOfTab) {
  for (const Stop& stop : tour()) {
    if (stop.label == "RptPOCI") continue;  // a preview, where nothing takes the focus
    SCOPED_TRACE(stop.label);
    visit(driver, stop, stop.usualRequest());
    const std::string window = driver.top();
    const std::string first = driver.focus();
    std::map<std::string, std::string> seen;  // a picture, and the control that had the focus in it
    for (int count = 0; count < kMostStops; ++count) {
      const std::string focus = driver.focus();
      const auto [earlier, isNew] = seen.emplace(driver.picture(), focus);
      EXPECT_TRUE(isNew) << focus << " looks as " << earlier->second << " does";
      const std::string focused = driver.picture(focus);
      driver.key("Tab");
      if (driver.top() != window) break;
      if (driver.focus() != focus) {
        EXPECT_NE(driver.picture(focus), focused) << focus << " looks the same without the focus";
      }
      if (driver.focus() == first) break;
    }
    EXPECT_EQ(driver.top(), window);
    leave(driver);
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryWindow, testing::Values(Backend::Sqlite), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
