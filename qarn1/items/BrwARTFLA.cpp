/*
 * Runs the same item list set-up as BrwART, but on the Qarn1116 window, with FrmARTFLA as its form
 * and without the button for the formulation tree.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/items/ItemBrowse.h"
#include "qarn1/items/Windows.h"

namespace qarn1 {

void BrwARTFLA() {
  ItemBrowseLocals locals;
  Procedure window("BrwARTFla", Qarn1116(locals.kindWord, locals.stock));
  window.help(
      "Los artículos de la bodega actual y, debajo, los saldos mensuales del que esté resaltado. Aquí el grupo y el "
      "subgrupo de cada artículo se toman de la estructura de la compañía.");
  setUpItemBrowse(window, locals, FrmARTFLA);
  window.Run();
}

}  // namespace qarn1
