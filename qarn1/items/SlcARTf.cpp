#include "qarn1/frame/Frame.h"
#include "qarn1/items/Formulation.h"
#include "qarn1/items/ItemList.h"
#include "qarn1/items/Windows.h"

namespace qarn1 {

void SlcARTf() {
  CString<11> kindWord{"LOC:TIPO"};
  CString<255> photo{"LOC:FOTO"};
  Procedure window("SlcARTf", Qarn1122(kindWord, photo));
  window.help(
      "Los artículos que no son de tipo único, con las instrucciones y la foto de su formulación. «Formulacion» "
      "muestra el árbol de sus componentes, y «Simulacion» lo calcula para otra cantidad.");
  browseItems(window, allItemOrders(), kindWord, CargarFormulacionArticulo)
      .SetFilter("ART:TIPO <> 'U'")
      .onNewSelection([&] { photo = formulationPhoto(); });

  // A press reads the highlighted row anew, so each of these finds its whole formulation in POCO.
  window.opens("?Button6", WinZoonFoto);
  window.opens("?Button4", WinTreePOCO);
  window.opens("?Button5", WinTreePOCOs);
  window.Run();
}

}  // namespace qarn1
