/*
 * Runs the list of the current warehouse's items with FrmART as its update form, and adds a button
 * that leads to the formulation tree.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/items/Formulation.h"
#include "qarn1/items/ItemBrowse.h"
#include "qarn1/items/Windows.h"

namespace qarn1 {

void BrwART() {
  // Declared before the window that is built from its fields, so that it is destroyed after it.
  ItemBrowseLocals locals;
  Procedure window("BrwART", Qarn1002(locals.kindWord, locals.stock));
  window.help(
      "Los artículos de la bodega actual y, debajo, los saldos mensuales del que esté resaltado. «Datos "
      "Complementarios» lleva a sus descripciones, precios, costeo, rutas y variables; «Visualizar», al árbol de su "
      "formulación.");
  setUpItemBrowse(window, locals, FrmART);

  // The check also loads POCO for the item in the ART buffer, ahead of the tree.
  window.onAccepted("?Button8", [&] {
    if (CargarFormulacionArticulo()) return;
    message("Articulo no Definido como Insumo", "Articulo");
    window.refuse();
  });
  window.opens("?Button8", WinTreePOCO);
  window.Run();
}

}  // namespace qarn1
