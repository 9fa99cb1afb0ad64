/*
 * Creates each thread's lot and balance buffers, whose constructors declare the links from a lot
 * and the self-numbered columns.
 */
#include "suite/dictionary/Lots.h"

#include "suite/dictionary/Links.h"

namespace qarn1 {

thread_local LivTable LIV;
thread_local ArtlTable ARTL;
thread_local SaiTable SAI;
thread_local SailTable SAIL;
thread_local MvmTable MVM;

LivTable::LivTable() : Table("LIV", "Lotes de Inventario") {
  const auto lot = inWarehouse({{"LOTENROINTERNO", "LOTENROINTERNO"}});
  // Children are named through functions because ARTL and SAIL are defined after LIV and may not
  // be constructed yet.
  hasChildren([]() -> Table& { return ARTL; }, lot, Relation::Restrict);
  hasChildren([]() -> Table& { return SAIL; }, lot, Relation::Restrict);
}

SaiTable::SaiTable() : Table("SAI", "Saldos de Artículos") { autoNumber(CNSSAI); }

SailTable::SailTable() : Table("SAIL", "Saldos de Lotes") { autoNumber(CNSSAIL); }

MvmTable::MvmTable() : Table("MVM", "Movimientos Mensuales") { autoNumber(CNSMVM); }

}  // namespace qarn1
