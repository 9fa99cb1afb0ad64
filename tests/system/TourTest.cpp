#include <cstdio>
#include <memory>

#include "qarn1/Procedures.h"
#include "tests/system/SystemTest.h"

namespace qarn1 {
namespace {

/// The names that the library defines for others.
Texts exportedNames() {
  const std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(QARN1_LIST_EXPORTS, "r"), pclose);
  Texts names;
  char name[1000];
  while (listing && std::fscanf(listing.get(), "%999s%*[^\n]", name) == 1) {
    if (!std::string_view(name).starts_with("__")) names.push_back(name);  // those are the compiler's
  }
  return names;
}

TEST(Library, ExportsInitKillAndTheProceduresOfItsTableAndNothingElse) {
  Texts expected = {"INIT", "KILL"};
  for (const ProcedureEntry& procedure : kProcedures) {
    if (procedure.label != "BrwVGSDTRA") expected.emplace_back(procedure.label);
  }
  EXPECT_EQ(expected.size(), 2 + 113);
  EXPECT_THAT(exportedNames(), testing::UnorderedElementsAreArray(expected));
}

TEST(Library, OnlyItsWindowsOpenByLabel) {
  WindowDriver driver;
  for (const char* label : {"INIT", "KILL", "abort", "RptPOCI", "BrwVGSDTRA", "Nada"}) {
    EXPECT_THROW(driver.open(label), DriverError) << label;
  }
}

class EveryProcedure : public SystemTest {
 protected:
  /// A window that needs more is held at the screen's size, less its frame, and scrolls.
  void expectToFit() {
    EXPECT_LT(driver.placement().width, 1366 - 12);
    EXPECT_LT(driver.placement().height, 768 - 40);
  }

  void expectHelp() {
    driver.key("F1");
    ASSERT_EQ(driver.top(), "KPW81:O_TRAERTF");
    EXPECT_NE(driver.text("?TEXTO"), "");
    driver.key("Esc");
  }

  void check(const Stop& stop, Request request) {
    SCOPED_TRACE(testing::Message() << stop.label << ", request " << static_cast<int>(request));
    visit(driver, stop, request);
    EXPECT_EQ(driver.message(), "");
    if (stop.label == "RptPOCI") {  // its own window does not wait, and the preview fills the screen
      EXPECT_EQ(driver.top(), "Qarn1:RptPOCI:Preview");
    } else {
      EXPECT_EQ(upper(driver.top()), stop.window());
      expectToFit();
      expectHelp();
    }
    for (auto open = driver.windows().size(); open > 0 && !driver.response(); --open) driver.key("Esc");
    EXPECT_EQ(driver.response(), Response::Cancelled) << driver.top() << driver.message();
    leave(driver);
  }
};

TEST_P(EveryProcedure, OpensFitsTheScreenHasItsHelpAndCloses) {
  for (const Stop& stop : tour()) {
    check(stop, stop.usualRequest());
    // Variables are only ever changed.
    if (stop.isForm() && stop.table != "VGSD") check(stop, Request::Insert);
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryProcedure, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qarn1
