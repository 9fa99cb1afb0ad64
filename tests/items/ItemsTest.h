/*
 * Fills the database with known items and lends the item tests their common steps. The constructor
 * inserts the rows before a test body runs, so a test can rely on them and only add its own. The
 * derived fixture passes on the backend of a parameterised test; without one, SQLite is used.
 */
#pragma once

#include "tests/support/WindowTest.h"

namespace qarn1 {

/// Three items of the current warehouse, whose five orders all differ, two that belong elsewhere, and catalogues.
class ItemsTest : public WindowTest {
 protected:
  explicit ItemsTest(Backend backend = Backend::Sqlite) : WindowTest(backend) {
    sql("INSERT INTO ART (COMPANIA, BODEGA, ARTICULO, DESCRIPCION, PRESENTACION, DESCALTERNA, IDALTERNA, TIPO, "
        "SINONIMO, ESTANTE) VALUES "
        "('01', '01', 'A', 'Talco', 'Caja', 'Talc', '3', 'U', 'C1', 'E1'), "
        "('01', '01', 'B', 'Jarabe', 'Tubo', 'Syrup', '1', 'C', 'C1', 'E2'), "
        "('01', '01', 'C', 'Crema', 'Frasco', 'Unguent', '2', 'u', 'C2', 'E1'), "
        "('01', '02', 'D', 'Ajeno', '', '', '', 'C', 'C1', 'E1'), "
        "('02', '01', 'E', 'Ajeno', '', '', '', 'C', 'C1', 'E1')");
    sql("INSERT INTO GSI (COMPANIA, BODEGA, SINONIMO) VALUES ('01', '01', 'C1'), ('01', '01', 'C2')");
    sql("INSERT INTO ETN (COMPANIA, BODEGA, ESTANTE) VALUES ('01', '01', 'E1'), ('01', '01', 'E2'), ('01', '02', 'E9')");
    sql("INSERT INTO CUPC (COMPANIA, POLITICA, TABLA) VALUES ('01', 'INV', 'art'), ('01', 'VENTA', 'TRA')");
  }

  /// Expects that message, and lets it pass.
  void passMessage(const std::string& text, const std::string& caption = {}) {
    // A different text leaves this helper before the box is dereferenced, but the calling test
    // itself goes on.
    ASSERT_EQ(driver.message(), text);
    EXPECT_EQ(driver.messageBox()->caption, caption);
    driver.answer();
  }

  /// Makes the database refuse every such statement ("UPDATE") on the table.
  void refuse(const std::string& statement, const std::string& table) {
    // The trigger has a fixed name, so one database can take only one refusal.
    const std::string trigger = "CREATE TRIGGER refusal BEFORE " + statement + " ON " + table + " FOR EACH ROW ";
    if (database.backend() == Backend::Sqlite) return sql(trigger + "BEGIN SELECT RAISE(ABORT, 'prohibido'); END");
    // A PostgreSQL trigger calls a function, which must exist before the trigger names it.
    sql("CREATE FUNCTION refusal() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE EXCEPTION ''prohibido''; END'");
    sql(trigger + "EXECUTE FUNCTION refusal()");
  }

  Texts codes() const { return driver.column("?BROWSE:1", 1); }
};

class ItemsTestOnEachDatabase : public testing::WithParamInterface<Backend>, public ItemsTest {
 protected:
  // googletest sets the parameter before it builds the fixture, so GetParam() already answers
  // here.
  ItemsTestOnEachDatabase() : ItemsTest(GetParam()) {}
};

}  // namespace qarn1
