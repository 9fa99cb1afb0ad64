#pragma once

#include <string>
#include <vector>

#include "qarn1/costing/TreeRows.h"
#include "qarn1/frame/Procedure.h"

namespace qarn1 {

/// What the two tree windows share: the explosion of the product in POCO, shown collapsed when the window opens, and
/// the buttons that fold and print it. QPOCI holds the explosion until the window closes.
class FormulationTree {
 public:
  enum class Kind { Formulation, Simulation };

  FormulationTree(Procedure& window, Kind kind, const Field& detail);
  FormulationTree(const FormulationTree&) = delete;
  FormulationTree& operator=(const FormulationTree&) = delete;

  QueueList& list() { return list_; }
  /// The product's own batch quantity.
  double batch() const { return product_.quantity; }
  /// Shows, expanded, and from now on prints, every quantity multiplied by `factor`.
  void ConstruirArbol(double factor);

 private:
  void ExplotarFormulacion();
  void ContraerArbol();
  void ExpandirArbol();

  QueueList& list_;
  // Printing reads ART and POCO anew, and may clear them.
  std::string item_;
  TreeItem product_;
  std::vector<TreeItem> components_;
  double factor_ = 1;
};

}  // namespace qarn1
