/*
 * Builds the form for one description item, a number and its text.
 */
#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The description-item form.
Window Qarn1024() {
  // Both prompts begin with D, so the second marks E as its shortcut letter to keep the two apart.
  const Controls fields = {
      entry(DES.DESCRIP, "@n2").prompt("&Definición:").hint("Item de Descrpción"),
      entry(DES.DESCRIPCION, "@s30").prompt("D&escripción:").hint("descripcion de la lista de precios"),
  };
  return formWindow("  Actualiza Definición de Descripciones", fields);
}

}  // namespace qarn1
