/*
 * Shows the photo of the current formulation, read into the local field before the window is built
 * on it.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/items/Formulation.h"
#include "qarn1/items/Windows.h"

namespace qarn1 {

void WinZoonFoto() {
  CString<255> photo{"LOC:FOTO"};
  photo = formulationPhoto();
  Procedure window("WinZoonFoto", Qarn1123(photo));
  window.help("La foto de la formulación del artículo. Agrande la ventana para verla más grande.");
  window.Run();
}

}  // namespace qarn1
