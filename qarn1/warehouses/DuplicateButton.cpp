/*
 * Records in GLO.COPIA which data set to copy, then lets the button open WinDupaBDG.
 */
#include "qarn1/warehouses/DuplicateButton.h"

#include "qarn1/frame/Frame.h"

namespace qarn1 {

void duplicateButton(Procedure& window, std::string_view buttonName, std::string_view word) {
  // The handler runs later, so it owns a copy of the word.
  window.onAccepted(buttonName, [word = std::string(word)] { GLO.COPIA = word; });
  window.opens(buttonName, WinDupaBDG);
}

}  // namespace qarn1
