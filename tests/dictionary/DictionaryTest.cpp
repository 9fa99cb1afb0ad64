/*
 * Tests the declared tables, keys and globals, and how a database is created from them. The
 * database tests go through Access, which moves rows between a table's buffer and the database,
 * and then count with plain SQL what was really stored. The tests named Declarations need no
 * database: they look at the order and the names of the declared fields.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/classes/FileManager.h"
#include "suite/dictionary/Catalogues.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Prices.h"
#include "tests/dictionary/DictionaryFixture.h"

namespace qarn1 {
namespace {

using Dictionary = DictionaryFixture;

// A table that the dictionary lacks, passed to openDatabase as an extra one. Its single column is
// also its identity, so one value makes a whole row.
struct ExtraTable : Table {
  ExtraTable() : Table("EXTRA", "Extra") {}

  Long NUMERO{this, "NUMERO"};

  Key LLAVE{this, "LLAVE", {&NUMERO}, Key::Identity};
};

TEST_P(Dictionary, EveryTableTakesARowAndGivesItBack) {
  for (Table* table : allTables()) {
    if (table->isAlias() || table->isPassThrough()) continue;
    SCOPED_TRACE(table->label());
    // A day number for dates and 7 for the rest, which each field converts to its own type.
    for (Field* field : table->fields()) *field = field->type() == FieldType::Date ? 80'000 : 7;
    // Taken from the buffer after the assignments, so that the row read back is compared with what
    // the fields made of the values and not with the bare 7.
    const Row written = table->snapshot();

    ASSERT_EQ(Access(*table).Insert(), Level::Benign) << lastError().description();
    ASSERT_EQ(Access(*table).Fetch(table->identity()), Level::Benign);
    EXPECT_EQ(table->snapshot(), written);
  }
}

TEST_P(Dictionary, OpeningAgainSeedsNothing) {
  // The last argument is the seeding step. It must not run for a database that already has its
  // tables, and fails the test if it does.
  openDatabase(database_.address(), {}, [] { FAIL(); });
  EXPECT_EQ(count("VSV WHERE UPPER(IDVARIABLE) = 'RPT:LOGO'"), 1);
}

TEST_P(Dictionary, ExtraTablesAndTheirRowsAreCreatedWithTheRestOrNotAtAll) {
  const TestDatabase fresh(GetParam());
  ExtraTable extra;
  EXPECT_THROW(openDatabase(fresh.address(), {&extra}, [] { throw std::runtime_error("seed"); }), std::runtime_error);

  // Seeding runs only for a new database, so the single row in EXTRA also proves that the failed
  // opening before it left no tables behind.
  openDatabase(fresh.address(), {&extra}, [] { connection().execute("INSERT INTO EXTRA VALUES (1)"); });
  EXPECT_EQ(count("EXTRA"), 1);
  EXPECT_EQ(count("VSV"), 1);
}

TEST_P(Dictionary, CopiesInAnotherWarehouseKeepTheirInternalNumbers) {
  const std::pair<Table*, Field*> cases[] = {{&ART, &ART.BODEGA}, {&RLP, &RLP.CODIGO_IDENTIFICADOR}};
  for (const auto& [table, warehouse] : cases) {
    // The internal number is given here, once. Only the warehouse changes between the insertions,
    // so both rows carry the number 1.
    Access(*table).PrimeRecord();
    *warehouse = "01";
    ASSERT_EQ(Access(*table).TryInsert(), Level::Benign);
    *warehouse = "02";
    ASSERT_EQ(Access(*table).TryInsert(), Level::Benign);
    // The same number in the same warehouse, "02", for the second time: a duplicate, which is
    // answered with Notify.
    EXPECT_EQ(Access(*table).TryInsert(), Level::Notify);
  }
  EXPECT_EQ(count("ART WHERE CNSART = 1"), 2);
  EXPECT_EQ(count("RLP WHERE CNSRLP = 1"), 2);
}

TEST_P(Dictionary, RowsThatAnotherProgramInsertsWithoutTheirNumberGetOne) {
  connection().execute("INSERT INTO MVM (CNSMVM) VALUES (7)");
  // The numbering goes on after the 7 that was given by hand. The quantities are the numbers
  // expected, 8 and 9, so one comparison of two columns checks both rows.
  connection().execute("INSERT INTO MVM (CANTIDAD) VALUES (8), (9)");
  EXPECT_EQ(count("MVM WHERE CNSMVM = CANTIDAD"), 2);
  // Two rows in another table first: those of RLP must still get 1 and 2, the values of their
  // prices.
  connection().execute("INSERT INTO LIP (LISTA_PRECIOS) VALUES ('1'), ('2')");
  connection().execute("INSERT INTO RLP (PRECIO) VALUES (1), (2)");
  EXPECT_EQ(count("RLP WHERE CNSRLP = PRECIO"), 2);
}

TEST_P(Dictionary, ANewPriceIsFoundUnderTheNamesThatBulkChangesUse) {
  GLO.CIAUSR = "05";
  Access(RLP).PrimeRecord();
  RLP.CODIGO_IDENTIFICADOR = "02";
  RLP.LISTA_PRECIOS = "3";
  RLP.MONEDA_PATRON = "USD";
  ASSERT_EQ(Access(RLP).Insert(), Level::Benign);

  // The query uses other column names than the fields set above: '02' was put into
  // CODIGO_IDENTIFICADOR and is sought in BODEGA, '3' went into LISTA_PRECIOS and is sought in
  // LISTA. The company comes from GLO.CIAUSR.
  EXPECT_EQ(count("RLP WHERE RLP.COMPANIA = '05' AND RLP.BODEGA = '02' AND RLP.CODIGO_USO = 'Articulo'"
                  " AND RLP.LISTA = '3' AND RLP.MONEDA = 'USD'"),
            1);
}

TEST_P(Dictionary, AnAliasReadsTheSameTableIntoItsOwnBuffer) {
  connection().execute("INSERT INTO ART (ARTICULO, DESCRIPCION) VALUES ('A', 'Primero')");
  // A mark in the other buffer: a read that went into ART instead of A_ART would overwrite it.
  ART.DESCRIPCION = "Otro";
  A_ART.clear();
  A_ART.ARTICULO = "A";

  ASSERT_EQ(Access(A_ART).Fetch(A_ART.ARTLLAVE), Level::Benign);
  EXPECT_EQ(A_ART.DESCRIPCION.text(), "Primero");
  EXPECT_EQ(ART.DESCRIPCION.text(), "Otro");
}

INSTANTIATE_TEST_SUITE_P(, Dictionary, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());

// Other programs fill and read whole rows by position.
TEST(Declarations, ReservedColumnsKeepTheLaterFieldsInPlace) {
  // Positions count from 1, so BDG:UBICACION at 8 is fields().at(7). A column added or removed
  // before one of these moves it and fails the test.
  const std::pair<const char*, std::size_t> positions[] = {
      {"BDG:UBICACION", 8},  {"BDG:CBTE_NORMAL", 10}, {"BDG:MBODEGA", 20},     {"VSS:TRANSDEV", 10},
      {"ART:Q_MAXIMO", 23},  {"ART:IND_REFEREN", 31}, {"ART:IVA", 48},         {"FUN:NOMBRE", 4},
      {"FUN:CATEGORIA", 20}, {"LIV:SUBGRUPO", 19},    {"TRA:POLCONTABLE", 21}, {"LIP:TRC_ADM", 14},
      {"RLP:VR_ADMON", 12},  {"POCI:VALOR", 9},
  };
  for (const auto& [name, position] : positions) {
    const Field* field = findField(name);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->owner()->fields().at(position - 1), field) << name;
  }
}

TEST(Declarations, FieldsAndGlobalsAreFoundByNameInAnyCase) {
  // A name is a prefix, a colon and a label, or a label alone for a global outside any group. An
  // unknown label, an unknown prefix and an empty name all give null.
  const std::pair<const char*, const Field*> cases[] = {
      {"etn:Estante", &ETN.ESTANTE}, {"A_ART:UND", &A_ART.UND},   {"glo:bodega_c", &GLO.BODEGA_C},
      {"KPW:A_MOD", &KPW.A_MOD},     {"PCTO:COSTO", &PCTO.COSTO}, {"CATGLISTA", &CatgLista},
      {"ETN:NADA", nullptr},         {"NADA:BODEGA", nullptr},    {"", nullptr},
  };
  for (const auto& [name, field] : cases) EXPECT_EQ(findField(name), field) << name;
}

}  // namespace
}  // namespace qarn1
