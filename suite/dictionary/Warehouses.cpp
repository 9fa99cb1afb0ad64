/*
 * Gives each thread its own buffers for warehouses, groupings and request parameters, and links a
 * warehouse to the tables that hold its contents. Those links are all Restrict, whereas a grouping
 * cascades to its components.
 */
#include "suite/dictionary/Warehouses.h"

#include "suite/dictionary/Catalogues.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Links.h"
#include "suite/dictionary/Lots.h"
#include "suite/dictionary/Parties.h"
#include "suite/dictionary/Prices.h"
#include "suite/dictionary/Transactions.h"

namespace qarn1 {

thread_local BdgTable BDG;
thread_local CaiTable CAI;
thread_local AatTable AAT;
thread_local AaiTable AAI;
thread_local VssTable VSS;
thread_local WdumTable WDUM;

BdgTable::BdgTable() : Table("BDG", "Bodegas") {
  // A table belongs in this list only if it names its columns COMPANIA and BODEGA; the others are
  // linked separately below.
  const std::initializer_list<Table& (*)()> contents = {
      []() -> Table& { return ART; },  []() -> Table& { return AAT; }, []() -> Table& { return CAI; },
      []() -> Table& { return DES; },  []() -> Table& { return ETN; }, []() -> Table& { return GSA; },
      []() -> Table& { return GSI; },  []() -> Table& { return LIV; }, []() -> Table& { return MVM; },
      []() -> Table& { return PORC; }, []() -> Table& { return SAI; }, []() -> Table& { return SAIL; },
      []() -> Table& { return UEP; },  []() -> Table& { return UNI; },
  };
  for (const auto child : contents) {
    hasChildren(child, {{"COMPANIA", "COMPANIA"}, {"BODEGA", "BODEGA"}}, Relation::Restrict);
  }
  // Prices keep the warehouse under another column name, hence the separate relation.
  hasChildren([]() -> Table& { return RLP; }, {{"COMPANIA", "COMPANIA"}, {"BODEGA", "CODIGO_IDENTIFICADOR"}},
              Relation::Restrict);
  // VSS is keyed by warehouse code alone, so warehouses "01" of two companies match the same row.
  hasChildren([]() -> Table& { return VSS; }, {{"BODEGA", "BODEGA"}}, Relation::Restrict);
}

AatTable::AatTable() : Table("AAT", "Agrupaciones") {
  hasChildren([]() -> Table& { return AAI; }, inWarehouse({{"AGRUPACION", "AGRUPACION"}}), Relation::Cascade);
}

WdumTable::WdumTable() : Table("WDUM", "Consulta SQL") { passThrough(); }

}  // namespace qarn1
