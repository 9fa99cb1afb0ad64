#include "suite/dictionary/Items.h"

#include "suite/dictionary/Catalogues.h"
#include "suite/dictionary/Costing.h"
#include "suite/dictionary/Links.h"
#include "suite/dictionary/Lots.h"
#include "suite/dictionary/Prices.h"
#include "suite/dictionary/Transactions.h"

namespace qarn1 {

thread_local ArtTable ART;
thread_local ArtTable A_ART{"A_ART"};

ArtTable::ArtTable(std::string_view label) : Table(label, "Artículos", "ART") {
  autoNumber(CNSART);

  const auto item = inWarehouse({{"ARTICULO", "ARTICULO"}});
  hasChildren([]() -> Table& { return SAI; }, item, Relation::Restrict);
  hasChildren([]() -> Table& { return SAIL; }, item, Relation::Restrict);
  hasChildren([]() -> Table& { return ARTL; }, item, Relation::Restrict);
  hasChildren([]() -> Table& { return POCI; }, inWarehouse({{"ARTICULO", "ARTICULOP"}}), Relation::Restrict);
  hasChildren([]() -> Table& { return RDC; }, item, Relation::Cascade);
  hasChildren([]() -> Table& { return POCO; }, item, Relation::Cascade);
  hasChildren([]() -> Table& { return PORA; }, item, Relation::Cascade);
  // Prices: those of a list held by warehouse belong to the item there. The item's own prices name its code alone,
  // and so every item of that code shares them: they go only with the last one.
  hasChildren([]() -> Table& { return RLP; },
              {{"COMPANIA", "COMPANIA"}, {"BODEGA", "CODIGO_IDENTIFICADOR"}, {"ARTICULO", "CODIGO_ITEM"}},
              Relation::Cascade, "RLP.IDENTIFICADOR = 'Bodega'");
  hasChildren(
      []() -> Table& { return RLP; }, {{"ARTICULO", "IDENTIFICADOR"}}, Relation::Cascade,
      "RLP.IDENTIFICADOR <> 'Bodega' AND NOT EXISTS (SELECT 1 FROM ART WHERE ART.ARTICULO = RLP.IDENTIFICADOR)");
}

}  // namespace qarn1
