/*
 * Opens the suite's database and finds fields by name. Both rest on allTables, the list of the
 * calling thread's buffers: openDatabase passes it to createTables with the caller's extra tables,
 * and findField searches it through findGroup. A dictionary table left out of the list could not
 * be found by its prefix. The address must be set before the tables are created, since
 * createTables is not given one.
 */
#include "suite/dictionary/Dictionary.h"

#include <algorithm>

#include "platform/classes/ErrorClass.h"
#include "platform/database/Database.h"
#include "platform/values/Text.h"
#include "suite/dictionary/Catalogues.h"
#include "suite/dictionary/Costing.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Lots.h"
#include "suite/dictionary/Parties.h"
#include "suite/dictionary/Prices.h"
#include "suite/dictionary/Structure.h"
#include "suite/dictionary/Suite.h"
#include "suite/dictionary/Transactions.h"
#include "suite/dictionary/Variables.h"
#include "suite/dictionary/Warehouses.h"

namespace qarn1 {
namespace {

Group* findGroup(std::string_view prefix) {
  // These three are searched before the tables, so a table sharing one of their prefixes would
  // never be reached.
  std::vector<Group*> groups = {&GLO, &KPW, &PCTO};
  for (Table* table : allTables()) groups.push_back(table);
  for (Group* group : groups) {
    if (equalsIgnoringCase(group->prefix(), prefix)) return group;
  }
  return nullptr;
}

/// The formulation report prints once for each setting of this name, so without one it would print nothing.
void insertReportSetting() {
  connection().execute("INSERT INTO VSV (IDVARIABLE, DESCRIPCION, TIPO) VALUES (?, ?, ?)",
                       {"Rpt:Logo", "Logo de los reportes", "Alfanumerica"});
}

}  // namespace

std::vector<Table*> allTables() {
  // The buffers are one per thread, so these pointers serve the calling thread only and must not
  // be kept after it ends.
  return {
      &BDG,  &CAI,    &AAT,  &AAI,  &VSS,  &WDUM,                      // warehouses
      &UNI,  &UNC,    &GSI,  &FFO,  &ETN,  &UEP,  &DES,  &RDC,         // catalogues
      &ART,  &A_ART,                                                   // items
      &PRO,  &PROT,   &PCU,  &SCE,  &CLA,  &DCT,  &FUN,  &GSA, &GSAP,  // parties
      &LIV,  &ARTL,   &SAI,  &SAIL, &MVM,                              // lots
      &POCO, &A_POCO, &POCI,                                           // costing
      &TRA,  &TRR,    &PORC, &PORE, &PORP, &PORA,                      // transactions
      &DTR,  &DTS,    &DTX,  &TRC,                                     // structure
      &VGS,  &VGSD,                                                    // variables
      &LIP,  &MND,    &RLP,  &DSC,                                     // prices
      &VSV,  &EPR,    &CBT,  &CUPC, &CUTP, &GRA,  &ASBG, &IPF,         // the rest of the suite
      &CUE,  &GCSS,   &MVI,  &TRCP,                                    // opened and never read
  };
}

Field* findField(std::string_view name) {
  // "ART:ARTICULO" splits at index 3 into "ART" and "ARTICULO". A name with a colon is settled
  // here, found or not; one without can only be a global from the list below, so a bare "BODEGA"
  // gives null.
  if (const auto colon = name.find(':'); colon != std::string_view::npos) {
    const Group* group = findGroup(name.substr(0, colon));
    return group ? group->find(name.substr(colon + 1)) : nullptr;
  }
  for (Field* global : std::initializer_list<Field*>{&CatgLista, &LotStockBeforeChange}) {
    if (equalsIgnoringCase(global->name(), name)) return global;
  }
  return nullptr;
}

void openDatabase(std::string address, const std::vector<Table*>& extraTables, const std::function<void()>& seed,
                  const AccessRule& extraAccess) {
  std::vector<Table*> tables = allTables();
  tables.insert(tables.end(), extraTables.begin(), extraTables.end());
  const auto access = [&](const Table& table) {
    // Extra tables are recognised by address, and before any name is compared, so the caller's
    // rule wins for them.
    if (std::ranges::find(extraTables, &table) != extraTables.end()) {
      return extraAccess ? extraAccess(table) : TableAccess{};
    }
    // Whoever only looks at a record's variables still has their values prepared, each as it is defined.
    if (table.sqlName() != VGSD.sqlName()) return TableAccess{};
    // A new row with USO "art " is accepted if VGS defines "ART", because case and trailing blanks
    // are ignored, but IDVARIABLE is compared as it stands.
    return TableAccess{.readersAdd = true,
                       .readersAddOnly =
                           "EXISTS (SELECT FROM VGS WHERE UPPER(RTRIM(VGS.USO)) = UPPER(RTRIM(NEW.USO)) "
                           "AND VGS.IDVARIABLE = NEW.IDVARIABLE)"};
  };
  useDatabase(std::move(address));
  createTables(
      tables,
      [&seed] {
        // The dictionary's own row goes in first, so `seed` can count on finding it.
        insertReportSetting();
        if (seed) seed();
      },
      access);
}

void DZ81::INIT(ErrorClass* errors, INIClass* /*settings*/) {
  if (errors) setErrorsInForce(errors);
}

void DZ81::KILL() { connection().close(); }

}  // namespace qarn1
