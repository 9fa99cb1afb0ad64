/*
 * Tests the policy already in the CUPC buffer and reads none itself, so callers must fetch it
 * first.
 */
#include "qarn1/items/ItemPolicy.h"

#include "platform/window/Message.h"
#include "suite/dictionary/Suite.h"

namespace qarn1 {

bool verifyItemPolicy(Field& code) {
  if (upper(CUPC.TABLA.text()) == kItemPolicyTable) return true;
  message("Politica de contabilizacion NO ES DE ARTICULOS", "SELECCIONE");
  code.clear();
  return false;
}

}  // namespace qarn1
