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

/// What Tab must stop at: every control shown that takes the cursor, but the "..." and "C" buttons beside an entry,
/// which F4 opens from the entry, and the tabs of a sheet of one tab. An entry that only its button fills is a stop
/// too, for F4, but it may also be one that nothing fills.
enum class Stops { Must, May, Not };

Stops stopsAt(const ShownControl& control) {
  if (!control.visible || !control.enabled) return Stops::Not;
  switch (control.kind) {
    case ControlKind::Entry:
    case ControlKind::Spin:
      return control.readOnly ? Stops::May : Stops::Must;
    case ControlKind::Button:
      return control.text == "..." || control.text == "C" ? Stops::Not : Stops::Must;
    case ControlKind::Sheet:
      return control.choices.size() > 1 ? Stops::Must : Stops::Not;
    case ControlKind::TextBox:
    case ControlKind::Calendar:
    case ControlKind::Check:
    case ControlKind::Option:
    case ControlKind::DropList:
    case ControlKind::List:
      return Stops::Must;
    default:
      return Stops::Not;
  }
}

/// Tab goes round the window once, and stops at each control that takes the cursor on the way, the list's buttons
/// and those of the window as much as its entries.
void expectTabToReachEveryControlOnce(WindowDriver& driver) {
  const std::string window = driver.top();
  const std::vector<ShownControl> controls = driver.controls();
  Texts reached{driver.focus()};
  for (driver.key("Tab"); driver.top() == window && driver.focus() != reached.front(); driver.key("Tab")) {
    if (std::ranges::find(reached, driver.focus()) != reached.end()) {
      ADD_FAILURE() << driver.focus() << " is reached twice, before " << reached.front() << " again";
      break;
    }
    reached.push_back(driver.focus());
  }
  EXPECT_EQ(driver.top(), window);
  for (const ShownControl& control : controls) {
    const bool isReached = std::ranges::find(reached, control.name) != reached.end();
    if (stopsAt(control) == Stops::Must) {
      EXPECT_TRUE(isReached) << control.name << " is never reached";
    } else if (stopsAt(control) == Stops::Not) {
      EXPECT_FALSE(isReached) << control.name << " is reached";
    }
  }
}

TEST_P(EveryWindow, TabReachesEachControlOnceRoundTheWindow) {
  for (const Stop& stop : tour()) {
    if (stop.label == "RptPOCI") continue;
    // A list opens as a look-up too, with its "Seleccionar".
    for (const Request request : {stop.usualRequest(), Request::Select}) {
      if (request == Request::Select && !stop.label.starts_with("Brw")) continue;
      SCOPED_TRACE(testing::Message() << stop.label << ", request " << static_cast<int>(request));
      visit(driver, stop, request);
      expectTabToReachEveryControlOnce(driver);
      leave(driver);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryWindow, testing::Values(Backend::Sqlite), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
