#pragma once

#include "platform/classes/FileManager.h"
#include "suite/dictionary/Items.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {

/// It is 7 March 2025, and the working period is February. Item A has lots X#1 and X#5 with stock, X#3 without any
/// and a link to X#9, which is no lot. Item B has lot X#1 too.
class LotsFixture : public WindowTestOnEachDatabase {
 protected:
  LotsFixture() {
    setToday("2025-03-07", 101);
    driver.set("GLO:ANO", "2025").set("GLO:MES", "02");
    insert("ART", "CNSART, ARTICULO, DESCRIPCION, TIPO", {"1, 'A', 'Zinc', 'U'", "2, 'B', 'Agua', 'C'"});
    insert("LIV", "LOTENROINTERNO, FECHAVENCMTO, GRUPO",
           {"'X#1', '2027-01-31', 'NORTE'", "'X#3', '2026-01-31', ''", "'X#5', '2025-12-31', ''"});
    insert("ARTL", "ARTICULO, LOTENROINTERNO", {"'A', 'X#1'", "'A', 'X#3'", "'A', 'X#5'", "'A', 'X#9'", "'B', 'X#1'"});
    insert("SAI", "ARTICULO, ANO, MES, Q_INICIAL, EXIST, COSTO_I, COSTO",
           {"'A', '2025', '02', 0, 30, 100, 110", "'A', '2025', '03', 30, 10, 110, 120"});
    insert("SAIL", "CNSSAIL, ARTICULO, LOTENROINTERNO, ANO, MES, Q_INICIAL, EXIST, COSTO_I, COSTO",
           {"1, 'A', 'X#1', '2025', '02', 0, 10, 6, 7", "2, 'A', 'X#1', '2025', '03', 10, 5, 7, 8",
            "3, 'A', 'X#3', '2025', '03', 5, -5, 0, 0", "4, 'A', 'X#5', '2025', '02', 0, 2.5, 9, 0",
            "5, 'A', 'X#9', '2025', '02', 0, 1, 0, 0", "6, 'B', 'X#1', '2025', '03', 0, 99, 0, 0"});
  }

  /// Rows of the current company and warehouse.
  void insert(const std::string& table, const std::string& columns, const Texts& rows) {
    for (const std::string& row : rows) {
      sql("INSERT INTO " + table + " (COMPANIA, BODEGA, " + columns + ") VALUES ('01', '01', " + row + ")");
    }
  }

  void setSetting(const std::string& name, const std::string& value) {
    sql("DELETE FROM VSV");
    sql("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('" + name + "', '" + value + "')");
  }

  /// Opens a window with item A in the buffer.
  WindowDriver& openOnItem(std::string_view label) {
    driver.set("ART:COMPANIA", "01").set("ART:BODEGA", "01").set("ART:ARTICULO", "A");
    return driver.run([] { Access(ART).Fetch(ART.ARTLLAVE); }).open(label);
  }
};

}  // namespace qarn1
