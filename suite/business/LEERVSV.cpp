/*
 * Looks up a setting by its key in VSV and falls back to the caller's default.
 */
#include "suite/business/LEERVSV.h"

#include "platform/classes/FileManager.h"
#include "suite/dictionary/Suite.h"

namespace qarn1 {

std::string LEERVSV(std::string_view name, int /*flag*/, std::string_view /*description*/, std::string_view /*kind*/,
                    std::string_view defaultValue) {
  // This overwrites the key in the shared buffer. A failed read also gives the default.
  VSV.IDVARIABLE = name;
  return Access(VSV).Fetch(VSV.VSVLLAVE) == Level::Benign ? VSV.DATO.text() : std::string(defaultValue);
}

}  // namespace qarn1
