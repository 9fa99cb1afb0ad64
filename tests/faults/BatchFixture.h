#pragma once

#include "tests/support/WindowTest.h"

namespace qarn1 {

/// Work for each of the three batches. Warehouse "01" has items A to D, each with a price of 100, and descriptions 1 to
/// 4; "02" has nothing. It is March 2025, and item A has 15 in lot X#1.
class BatchFixture : public WindowTestOnEachDatabase {
 protected:
  BatchFixture() {
    setToday("2025-03-07");
    sql("INSERT INTO BDG (COMPANIA, BODEGA) VALUES ('01', '02')");
    insert("ART", "ARTICULO", {"'A'", "'B'", "'C'", "'D'"});
    insert("DES", "DESCRIP", {"1", "2", "3", "4"});
    sql("INSERT INTO RLP (CNSRLP, IDENTIFICADOR, CODIGO_ITEM, PRECIO, COMPANIA, CODIGO_USO) "
        "SELECT ROW_NUMBER() OVER (ORDER BY ARTICULO), ARTICULO, ARTICULO, 100, '01', 'Articulo' FROM ART");
    insert("LIV", "LOTENROINTERNO", {"'X#1'"});
    insert("ARTL", "ARTICULO, LOTENROINTERNO", {"'A', 'X#1'"});
    insert("SAI", "ARTICULO, ANO, MES, EXIST", {"'A', '2025', '03', 15"});
    insert("SAIL", "CNSSAIL, ARTICULO, LOTENROINTERNO, ANO, MES, EXIST", {"1, 'A', 'X#1', '2025', '03', 15"});
    insert("MVM", "CNSMVM, ARTICULO, LOTENROINTERNO, ANO, MES, CANTIDAD, Q_MVMES",
           {"1, 'A', 'X#1', '2025', '03', 15, 15"});
  }

  bool isSqlite() const { return GetParam() == Backend::Sqlite; }

  Texts copies(const std::string& column, const std::string& table) {
    return queryColumn("SELECT " + column + " FROM " + table + " WHERE BODEGA = '02' ORDER BY 1");
  }
  Texts prices() { return queryColumn("SELECT CAST(PRECIO AS INTEGER) FROM RLP ORDER BY CNSRLP"); }
  TextRows lotBalances() { return query("SELECT LOTENROINTERNO, CAST(EXIST AS INTEGER) FROM SAIL ORDER BY 1"); }

 private:
  void insert(const std::string& table, const std::string& columns, const Texts& rows) {
    for (const std::string& row : rows) {
      sql("INSERT INTO " + table + " (COMPANIA, BODEGA, " + columns + ") VALUES ('01', '01', " + row + ")");
    }
  }
};

}  // namespace qarn1
