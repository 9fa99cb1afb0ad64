#include "suite/dictionary/Costing.h"

#include "suite/dictionary/Links.h"

namespace qarn1 {

thread_local PocoTable POCO;
thread_local PocoTable A_POCO{"A_POCO"};
thread_local PociTable POCI;

PocoTable::PocoTable(std::string_view label) : Table(label, "Productos de Costeo", "POCO") {
  // Lines follow their item's new code, but only a formulation has lines.
  hasChildren([]() -> Table& { return POCI; }, inWarehouse({{"ARTICULO", "ARTICULO"}, {"TIPO", "TIPO"}}),
              Relation::Cascade)
      .fixed("TIPO");
}

}  // namespace qarn1
