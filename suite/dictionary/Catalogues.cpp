/*
 * Defines the catalogue tables and declares, in their constructors, which tables depend on them.
 * Each relation names the child, the linked fields and the rule for changes to the parent.
 */
#include "suite/dictionary/Catalogues.h"

#include "suite/dictionary/Items.h"
#include "suite/dictionary/Links.h"

namespace qarn1 {

// Each thread has its own instances, so a record buffer filled in one thread is not seen in
// another.
thread_local UniTable UNI;
thread_local UncTable UNC;
thread_local GsiTable GSI;
thread_local FfoTable FFO;
thread_local EtnTable ETN;
thread_local UepTable UEP;
thread_local DesTable DES;
thread_local RdcTable RDC;

UniTable::UniTable() : Table("UNI", "Unidades de Bodega") {
  // The child is given as a function, so it is not touched until the relation is used; a direct
  // reference would tie these constructors to the construction of ART.
  hasChildren([]() -> Table& { return ART; }, inWarehouse({{"UND", "UND"}}), Relation::Restrict);
  // Rows of UNC follow their unit, whereas items that use it hold the change back.
  hasChildren([]() -> Table& { return UNC; }, inWarehouse({{"UND", "UND"}}), Relation::Cascade);
}

GsiTable::GsiTable() : Table("GSI", "Clases de Artículos") {
  hasChildren([]() -> Table& { return ART; }, inWarehouse({{"SINONIMO", "SINONIMO"}}), Relation::Restrict);
}

FfoTable::FfoTable() : Table("FFO", "Formas Farmacéuticas") {
  // Linked by FOR_FAR alone, without inWarehouse, unlike the other relations here.
  hasChildren([]() -> Table& { return GSI; }, {{"FOR_FAR", "FOR_FAR"}}, Relation::Restrict);
}

EtnTable::EtnTable() : Table("ETN", "Estantes") {
  hasChildren([]() -> Table& { return ART; }, inWarehouse({{"ESTANTE", "ESTANTE"}}), Relation::Restrict);
}

UepTable::UepTable() : Table("UEP", "Unidades de Empaque") {
  hasChildren([]() -> Table& { return ART; }, inWarehouse({{"UND_EPQ", "UND_EPQ"}}), Relation::Restrict);
}

DesTable::DesTable() : Table("DES", "Definiciones de Descripciones") {
  hasChildren([]() -> Table& { return RDC; }, inWarehouse({{"DESCRIP", "DESCRIP"}}), Relation::Restrict);
}

}  // namespace qarn1
