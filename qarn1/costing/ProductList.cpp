#include "qarn1/costing/ProductList.h"

#include "qarn1/Qarn1.h"
#include "suite/dictionary/Costing.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {
namespace {

const char* wordOf(const Field& type) {
  if (type == "I") return "Insumo";
  if (type == "M") return "Mano de Obra";
  return type == "C" ? "Costo Indirecto" : "";
}

}  // namespace

BrowseClass& browseProducts(Procedure& window, Field& typeWord, Procedure::Action compute) {
  window.opens("?Button10", WinTreePOCO);
  // The tab takes its controls with it, so that enabling it gives back nothing that security took away.
  const auto HabilitarComponentes = [&components = window["?TAB2"]] { components.enable(POCO.TIPO == "I"); };
  return window.browse("?BROWSE:1", POCO)
      .order(POCO.POCOLLAVE)
      .relatedTo(ART)
      .selects()
      .onNewSelection(HabilitarComponentes)
      .onSetQueueRecord([&typeWord, compute = std::move(compute)] {
        typeWord = wordOf(POCO.TIPO);
        if (compute) compute();
      });
}

}  // namespace qarn1
