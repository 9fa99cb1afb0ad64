#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

class Refusals : public WindowTest {
 protected:
  Refusals() { sql("INSERT INTO FFO VALUES ('JAR', 'Jarabe'), ('TAB', 'Tableta')"); }
};

/// A clerk types whole item classes from paper, without looking. Whatever refuses a field, what was typed behind the
/// refusing key was meant for the fields after it: it never lands in the refused one, whose text is then selected so
/// that the correction replaces it.
TEST_F(Refusals, DropWhatWasTypedBehindTheRefusingKey) {
  struct Case {
    std::string typed;  // ending in the key that is refused
    std::string refused;
    std::string left;
    std::string notice;
    std::string correction;
  };
  const Case cases[] = {
      {"C9\tTabletas\tXX\t", "?GSI:FOR_FAR", "XX", "Forma Farmaceutica", "TAB\t500mg\t5\t7\n"},  // left with Esc
      {"C9\tTabletas\tTAB\t500mg\t1,2,3\t", "?GSI:MAXIMO", "1,2,3", "Número no válido, o demasiado grande", "5\t7\n"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.typed);
    driver.open("FrmGSI", Request::Insert).keysAhead(each.typed);
    if (each.refused == "?GSI:FOR_FAR") driver.keyAhead("Esc");
    driver.keys("C8\t9\t").settle();

    ASSERT_EQ(driver.top(), "Qarn1:FrmGSI");
    EXPECT_EQ(driver.focus(), upper(each.refused));
    EXPECT_EQ(driver.text(each.refused), each.left);
    EXPECT_EQ(driver.notice(), each.notice);
    driver.keys(each.correction);
    EXPECT_EQ(driver.response(), Response::Completed);
    EXPECT_EQ(query("SELECT SINONIMO, DESCRIPCION, FOR_FAR, CONCENTRA, MAXIMO, MINIMO FROM GSI"),
              (TextRows{{"C9", "Tabletas", "TAB", "500mg", "5", "7"}}));
    sql("DELETE FROM GSI");
  }
}

/// A refusal's text in the status bar tells why the field was refused. Once the clerk types there again it no longer
/// holds, and the field's own message shows, as it does after a save.
TEST_F(Refusals, TheirTextGoesOnceTheFieldIsTypedAgain) {
  const struct {
    std::string typed;  // ending in the key that is refused
    std::string notice;
    std::string correction;
    std::string message;  // of the refused field
  } cases[] = {
      {"\n", "Este dato es obligatorio", "C", "Código del Sinónimo"},
      {"C9\tTabletas\tTAB\t500mg\t1,2,3\t", "Número no válido, o demasiado grande", "5", ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.typed);
    driver.open("FrmGSI", Request::Insert).keys(each.typed);
    ASSERT_EQ(driver.notice(), each.notice);
    EXPECT_EQ(driver.keys(each.correction).notice(), each.message);
    driver.key("Esc");
  }
}

}  // namespace
}  // namespace qarn1
