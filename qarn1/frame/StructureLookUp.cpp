/*
 * Points a field's look-up at one element of the organisational structure each time the window
 * asks, rather than once at set-up. VERDTR turns the word into an index, and an empty index means
 * that there is no such element to choose from.
 */
#include "qarn1/frame/StructureLookUp.h"

#include "suite/business/VERDTR.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Structure.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {

void lookInStructure(LookUp& lookUp, const std::string& index, bool perCompany) {
  // Captured by value, because the caller's string may be a local, as it is in structureLookUp.
  lookUp.before([index] { GLO.INDICE = index; });
  if (perCompany) {
    lookUp.in(DTX.DTXLLAVE, DTX.CODIGO, {{DTX.INDICE, index}}).pickDirectlyWith(BRWDTX);
  } else {
    lookUp.in(DTS.DTSLLAVE, DTS.CODIGO, {{DTS.INDICE, index}}).pickDirectlyWith(BRWDTS);
  }
}

void structureLookUp(Procedure& window, Field& field, std::string_view buttonName, std::string_view word) {
  LookUp& lookUp = window.lookUp(field, buttonName);
  LiveControl& entry = *window.window().controlOf(field);
  // The word is copied because a string_view does not own its text. The look-up, entry and button
  // are held by reference and must outlive the action.
  window.onAsk([&lookUp, &entry, &button = window[buttonName], word = std::string(word)] {
    GLO.INDICE = word;
    const std::string index = VERDTR(word, 0);
    // PORCOMPANIA is read only after VERDTR has run for this word.
    lookInStructure(lookUp, index, !DTR.PORCOMPANIA.isBlank());
    entry.require(!index.empty());
    // They are never enabled here, which would undo what security has just disabled.
    if (index.empty()) {
      entry.disable();
      button.disable();
    }
  });
}

}  // namespace qarn1
