#include "qarn1/items/Formulation.h"

#include <filesystem>

#include "qarn1/frame/Scope.h"
#include "suite/dictionary/Costing.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {

bool CargarFormulacionArticulo() { return fetchInScope(POCO.POCOLLAVE, {ART.ARTICULO, "I"}); }

std::string formulationPhoto() {
  if (!POCO.RUTAIMAGEN.isBlank()) return POCO.RUTAIMAGEN.text();
  std::error_code ignored;  // a directory that has been removed leaves the bare name
  return (std::filesystem::current_path(ignored) / "nobrel.jpg").string();
}

}  // namespace qarn1
