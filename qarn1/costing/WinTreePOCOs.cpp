/*
 * Runs the window that rescales a formulation's tree to a quantity typed by the user. The tree
 * must exist before the fields are filled, since its batch supplies both the opening quantity and
 * the divisor of each later factor.
 */
#include "qarn1/costing/FormulationTree.h"
#include "qarn1/costing/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {

void WinTreePOCOs() {
  TreeLocals locals;
  Real quantity{"LOC:QPOCO"};
  Real factor{"LOC:FACTOR"};
  Procedure window("WinTreePOCOs", Qarn1098(locals, quantity, factor));
  window.help(
      "Escriba la cantidad que quiere producir para ver cuánto hace falta de cada componente; al lado aparece cuántos "
      "lotes son. La formulación guardada no cambia. «Detallado ?» imprime también la imagen y las instrucciones.");
  FormulationTree tree(window, FormulationTree::Kind::Simulation, locals.DETALLE);
  quantity = tree.batch();
  factor = 1;

  window.onAccepted("?LOC:QPOCO", [&] {
    // With a batch of 50, typing 125 gives 2.5. A batch of zero or less gives 1, which avoids the
    // division.
    factor = tree.batch() > 0 ? quantity.number() / tree.batch() : 1;
    tree.ConstruirArbol(factor.number());
  });
  window.Run();
}

}  // namespace qarn1
