/*
 * Gives each thread its own buffers for transaction types and distribution routes, and states how
 * their rows depend on each other. Cascades run from a route to its lines and from a line to its
 * transaction types, while the routes that items follow are linked with Restrict.
 */
#include "suite/dictionary/Transactions.h"

#include "suite/dictionary/Links.h"
#include "suite/dictionary/Warehouses.h"

namespace qarn1 {

thread_local TraTable TRA;
thread_local TrrTable TRR;
thread_local PorcTable PORC;
thread_local PoreTable PORE;
thread_local PorpTable PORP;
thread_local PoraTable PORA;

TraTable::TraTable() : Table("TRA", "Transacciones") {
  hasChildren([]() -> Table& { return PORP; }, {{"COMPANIA", "COMPANIA"}, {"TRANS", "TRANS"}}, Relation::Restrict);
  // VSS has no company column, so the type's code alone makes the link. It needs two relations
  // because a type can serve there for exits, in TRANS, or for returns, in TRANSDEV.
  hasChildren([]() -> Table& { return VSS; }, {{"TRANS", "TRANS"}}, Relation::Restrict);
  hasChildren([]() -> Table& { return VSS; }, {{"TRANS", "TRANSDEV"}}, Relation::Restrict);
  // In a grouping of items, the same reference would name an item.
  hasChildren([]() -> Table& { return AAI; }, {{"COMPANIA", "COMPANIA"}, {"TRANS", "REFERENCIA"}}, Relation::Restrict,
              "EXISTS (SELECT 1 FROM AAT WHERE AAT.COMPANIA = AAI.COMPANIA AND AAT.BODEGA = AAI.BODEGA"
              " AND AAT.AGRUPACION = AAI.AGRUPACION AND AAT.TIPO = 'T')");
  hasChildren([]() -> Table& { return TRR; }, {{"COMPANIA", "COMPANIA"}, {"TRANS", "TRANS"}}, Relation::Cascade);
}

PorcTable::PorcTable() : Table("PORC", "Rutas de Distribución") {
  const auto route = inWarehouse({{"PROCESO", "PROCESO"}});
  hasChildren([]() -> Table& { return PORA; }, route, Relation::Restrict);
  hasChildren([]() -> Table& { return PORE; }, route, Relation::Cascade);
}

PoreTable::PoreTable() : Table("PORE", "Líneas de Rutas") {
  // A line is known by its route and priority together; the route alone would match the
  // transaction types of its other lines too.
  hasChildren([]() -> Table& { return PORP; }, inWarehouse({{"PROCESO", "PROCESO"}, {"PRIORIDAD", "PRIORIDAD"}}),
              Relation::Cascade);
}

}  // namespace qarn1
