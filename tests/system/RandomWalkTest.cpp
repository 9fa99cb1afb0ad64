// A user who does anything, in every window. QARN1_WALK_SEED chooses the walk and QARN1_WALK_STEPS its length for each
// procedure; with QARN1_WALK_TRACE=1 every step is printed before it is taken, for a crash that leaves no report.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <utility>

#include "platform/classes/ErrorClass.h"
#include "platform/database/DatabaseError.h"
#include "suite/dictionary/Globals.h"
#include "tests/system/SystemTest.h"

namespace qarn1 {
namespace {

int setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : otherwise;
}

// clang-format off
const Texts kKeys = {
    "Tab", "Tab", "Shift+Tab", "Enter", "Enter", "Esc", "Space", "Ins", "Del", "Backspace", "Up", "Down", "Down", "Left",
    "Right", "PgUp", "PgDown", "Home", "End", "Ctrl+Home", "Ctrl+End", "Ctrl+Tab", "Ctrl+'", "Ctrl+Z", "Menu", "F1",
    "Alt+F12", "Alt+A", "Alt+B", "Alt+C", "Alt+D", "Alt+I", "Alt+S", "+", "-"};

const Texts kTexts = {
    // Quotes, patterns and whatever else means something to SQL, a filter, a format or a label.
    "'", "''", "O'Hara", "\"", "\\", "\\'", "a\\", "'; DROP TABLE ART; --", "' OR '1'='1", ";", "%", "_", "?", "$1", "(", ")",
    "ART:ARTICULO", "{}", "%s%n", "<b>&x", "#", "a,b|c",
    // Blanks, lengths and alphabets.
    "", " ", "  x  ", "ñ", "ÑANDÚ", "ßİ", "😀", "a😀ñ😀", "e\u0301", "\u202Eabc", std::string(300, 'W'),
    // Numbers.
    "0", "1", "2", "12", "0.5", "-1", "-0.001", "1,234", "255", "256", "32768", "2147483648", "999999999", "-99999999999",
    std::string(30, '9'), "1e308", "NaN", "inf", ".", "-",
    // Dates.
    "07/03/2025", "31/02/2025", "00/00/0000", "31/12/9999", "1/1/1", "99.99.99", "2025-03-07",
    // Codes that exist, so that forms get saved.
    "01", "02", "PT001", "MP001", "SE002", "KG", "COP", "P001", "SP", "AC", "DESPACHO", "2026"};
// clang-format on

/// Whether the box tells of a failure of the database, rather than of a refusal.
bool tellsOfFailure(const ShownMessage& box, int errorCode) {
  const auto mentions = [&](Failure failure) {
    return box.text.find(DatabaseError(failure).text()) != std::string::npos;
  };
  return errorCode >= static_cast<int>(Failure::Statement) || box.caption == "Proceso detenido" ||
         std::ranges::any_of(std::array{Failure::Statement, Failure::Locked, Failure::Unreachable, Failure::Filter},
                             mentions);
}

class RandomWalk : public SystemTest {
 protected:
  void walkFrom(const Stop& stop, int steps) {
    trail_.clear();
    isStuck_ = false;
    for (int step = 0; step < steps && !HasFailure(); ++step) {
      try {
        driver.response() ? open(stop) : takeStep();
      } catch (const DriverError&) {
        driver.settle();  // a step that cannot be taken is no fault, but a procedure that never rests is
      }
      checkMessage();
    }
    leave(driver);
  }

  const int seed = setting("QARN1_WALK_SEED", 1);

 private:
  /// From 1. The standard distributions differ between libraries, and the walk should not.
  int upTo(std::size_t most) { return static_cast<int>(random_() % std::max<std::size_t>(most, 1)) + 1; }
  bool oneIn(int times) { return upTo(times) == 1; }
  template <class Each>
  Each anyOf(const std::vector<Each>& all) {
    return all[upTo(all.size()) - 1];
  }

  /// Notes the step, and gives the driver to take it with.
  WindowDriver& noting(std::string_view action, std::string_view what = {}, std::string_view detail = {}) {
    trail_.push_back(fmt::format("{}: {} {} {}", driver.top(), action, what, detail));
    if (tracing_) fmt::print(stderr, "{}\n", trail_.back());
    return driver;
  }

  void open(const Stop& stop) {
    using enum Request;
    const Request request = stop.isForm() ? anyOf<Request>({Change, Change, Change, Insert, Insert, View})
                                          : anyOf<Request>({None, None, Select});
    GLO.BODEGA = "01";  // where the data is
    visit(noting("open", stop.label, std::to_string(static_cast<int>(request))), stop, request);
  }

  std::string anyText() {
    std::string text = anyOf(kTexts);
    // The report is written where it is told to, which must stay inside the test's folder.
    if (driver.top() == "KPW81:O_GETDEV") std::erase(text, '/');
    return text;
  }

  void takeStep() {
    if (const auto box = driver.messageBox()) {
      const Answer answer = anyOf(box->buttons);
      noting("answer", std::to_string(static_cast<int>(answer)), box->text).answer(answer);
    } else if (const Texts items = driver.menuItems(); !items.empty()) {
      const std::string item = anyOf(items);
      oneIn(4) ? noting("close the menu").key("Esc") : noting("menu", item).chooseMenuItem(item);
    } else if (driver.isChoosingFile()) {
      const std::string noPicture = database.folder() + "/Foto.png";
      std::ofstream{noPicture} << "no es una imagen";
      const std::string path = oneIn(2) ? noPicture : "";
      noting("file", path).chooseFile(path);
    } else if (driver.top() == "KPW81:O_TRAERTF" && oneIn(2)) {
      noting("leave the help").key("Esc");
    } else if (std::exchange(isStuck_, false)) {
      // An entry keeps the cursor until it is given something that it can take.
      const std::string text = anyOf<std::string>({"1", "7", "07.03.2025", ""});
      noting("mend", driver.focus(), text).type(driver.focus(), text);
    } else if (oneIn(4)) {
      const std::string key = anyOf(kKeys);
      noting("key", key).key(key);
    } else if (oneIn(15)) {
      const std::string text = anyText();
      noting("keys", text).keys(text);
    } else if (oneIn(40)) {
      const int width = upTo(1366);
      const int height = upTo(768);
      noting("resize", std::to_string(width), std::to_string(height)).resize(width, height);
    } else {
      useAnyControl();
    }
  }

  void useAnyControl() {
    std::vector<ShownControl> controls = driver.controls();
    const bool lingers = !oneIn(4);
    std::erase_if(controls, [&](const ShownControl& control) {
      const bool isWorked = control.kind >= ControlKind::Entry || control.choices.size() > 1;
      const bool leaves = control.name == "?CLOSE" || control.name == "?CANCEL" || control.name == "?HELP";
      return !isWorked || !control.visible || !control.enabled || control.readOnly || (leaves && lingers);
    });
    if (!controls.empty()) use(anyOf(controls));
  }

  void use(const ShownControl& control) {
    const std::string& name = control.name;
    switch (control.kind) {
      case ControlKind::Entry:
      case ControlKind::Spin:
      case ControlKind::TextBox: {
        const std::string text = anyText();
        noting("type", name, text).type(name, text);
        isStuck_ = driver.focus() == name;
        break;
      }
      case ControlKind::Sheet:
      case ControlKind::Option:
      case ControlKind::DropList: {
        const int choice = upTo(control.choices.size());
        noting("choose", name, std::to_string(choice)).choose(name, choice);
        break;
      }
      case ControlKind::List:
        useList(name, upTo(control.rows.size()));
        break;
      default:
        noting("press", name).press(name);
    }
  }

  void useList(const std::string& name, int row) {
    const std::string number = std::to_string(row);
    switch (upTo(8)) {
      case 1:
        noting("double click", name, number).doubleClick(name, row);
        break;
      case 2:
        noting("right click", name, number).rightClick(name, row - 1);
        break;
      case 3:
        noting("wheel", name, number).wheel(name, row % 2 ? 3 : -3);
        break;
      case 4:
        noting("drag", name, number).dragThumb(name, row % 5 / 4.0);
        break;
      case 5:
        noting("fold", name, number).fold(name, row);
        break;
      default:
        noting("click", name, number).choose(name, row);
    }
  }

  void checkMessage() {
    const std::optional<ShownMessage> box = driver.messageBox();
    if (!box) return;
    int errorCode = 0;
    driver.run([&] { errorCode = ERRORCODE(); });
    EXPECT_FALSE(tellsOfFailure(*box, errorCode)) << box->text;
  }

  void TearDown() override {
    if (HasFailure()) fmt::print("Seed {}, from the last procedure on:\n{}\n", seed, fmt::join(trail_, "\n"));
  }

  const bool tracing_ = setting("QARN1_WALK_TRACE", 0) != 0;
  std::mt19937 random_{static_cast<unsigned>(seed)};
  Texts trail_;
  bool isStuck_ = false;
};

TEST_P(RandomWalk, NeverCrashesHangsOrMakesTheDatabaseFail) {
  const int steps = setting("QARN1_WALK_STEPS", 15);
  for (const Stop& stop : tour()) {
    walkFrom(stop, steps);
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(, RandomWalk, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
