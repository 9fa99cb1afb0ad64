/*
 * Turns the product in POCO into a tree of components that a window can fold, rescale and print.
 * On opening, the explosion in QPOCI is copied into components_ with its descriptions, shown at
 * factor 1 and then collapsed.
 */
#include "qarn1/costing/FormulationTree.h"

#include "qarn1/Qarn1.h"
#include "qarn1/costing/ComponentNames.h"
#include "suite/business/OBSCTREEART.h"
#include "suite/dictionary/Costing.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

// ART and POCO must already hold the product, since its data is copied here. The handlers keep
// `this` and a reference to `detail`, so both must outlive the window's run.
FormulationTree::FormulationTree(Procedure& window, Kind kind, const Field& detail)
    : list_(window.queueList("?LIST1")),
      item_(POCO.ARTICULO.text()),
      product_{.code = ART.ARTICULO.text(),
               .description = ART.DESCRIPCION.text(),
               .quantity = POCO.CANTIDAD.number(),
               .unit = {},
               .level = kind == Kind::Simulation ? 1 : -1} {
  window.onAsk([this] {
    ExplotarFormulacion();
    ConstruirArbol(1);
    ContraerArbol();
  });
  window.onKill([] { QPOCI.free(); });
  window.onAccepted("?Button7", [this] { ExpandirArbol(); });
  window.onAccepted("?Button8", [this] { ContraerArbol(); });
  window.onAccepted("?Button5", [this, kind, &detail] {
    RptPOCI(item_.c_str(), kind == Kind::Simulation, !detail.isBlank(), factor_);
  });
}

void FormulationTree::ExplotarFormulacion() {
  OBSCTREEART(item_, {});
  ComponentNames names;
  for (const ExplodedComponent& row : QPOCI) {
    // Rows are appended and not replaced, so this belongs to the opening alone.
    components_.push_back({.code = row.ARTICULO.text(),
                           .description = names.ofItem(row.ARTICULO),
                           .quantity = row.CANTIDAD.number(),
                           .unit = names.ofUnit(row.UNIDAD),
                           .level = static_cast<int>(row.PRIORIDAD.integer())});
  }
}

void FormulationTree::ConstruirArbol(double factor) {
  // Remembered so that a later print uses the factor last shown.
  factor_ = factor;
  list_.show(treeRows(product_, components_, factor));
}

void FormulationTree::ContraerArbol() {
  std::vector<ListRow> rows = list_.rows();
  // A row closes when the next one is deeper. With levels 1, 2, 3, 2, the first two close and the
  // third stays open; the last has no successor and is left as it was.
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) rows[row].expanded = rows[row].level >= rows[row + 1].level;
  list_.show(std::move(rows));
  list_.highlight(0);  // the only row left in sight
}

void FormulationTree::ExpandirArbol() {
  std::vector<ListRow> rows = list_.rows();
  for (ListRow& row : rows) row.expanded = true;
  list_.show(std::move(rows));
}

}  // namespace qarn1
