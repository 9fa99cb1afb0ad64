/*
 * Confines lists and single-row reads to the company and warehouse held in GLO. The range builders
 * put those columns ahead of other terms, and the fetch primes them before it fills in the rest of
 * the key.
 */
#include "qarn1/frame/Scope.h"

#include "suite/dictionary/Globals.h"

namespace qarn1 {

std::vector<RangeTerm> inCurrentCompany(Table& table) { return {{table.column("COMPANIA"), GLO.CIAUSR}}; }

std::vector<RangeTerm> inCurrentWarehouse(Table& table, std::vector<RangeTerm> more) {
  more.insert(more.begin(), {{table.column("COMPANIA"), GLO.CIAUSR}, {table.column("BODEGA"), GLO.BODEGA}});
  return more;
}

void primeScope(Table& table) {
  if (Field* company = table.find("COMPANIA")) *company = GLO.CIAUSR;
  if (Field* warehouse = table.find("BODEGA")) *warehouse = GLO.BODEGA;
}

bool fetchInScope(const Key& key, const std::vector<Value>& codes) {
  Table& table = key.table();
  table.clear();
  primeScope(table);
  auto code = codes.begin();
  for (Field* field : key.fields()) {
    // The two scope fields use up no code, so the first code lands on the first other key field;
    // surplus codes are ignored.
    if (field->label() != "COMPANIA" && field->label() != "BODEGA" && code != codes.end()) *field = *code++;
  }
  if (Access(table).Fetch(key) == Level::Benign) return true;
  table.clear();
  return false;
}

}  // namespace qarn1
