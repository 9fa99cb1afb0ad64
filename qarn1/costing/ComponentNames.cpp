/*
 * Finds the descriptions of items and units by code, remembering each answer in a map per kind.
 */
#include "qarn1/costing/ComponentNames.h"

#include "qarn1/frame/Scope.h"
#include "suite/dictionary/Catalogues.h"
#include "suite/dictionary/Items.h"

namespace qarn1 {
namespace {

const std::string& describe(std::unordered_map<std::string, std::string>& known, const Value& code, const Key& key,
                            const Field& description) {
  // A new code gets an empty string before the read, so one that is not found stays blank and is
  // not looked up again.
  const auto [entry, isNew] = known.try_emplace(code.text());
  if (isNew && fetchInScope(key, {code})) entry->second = description.text();
  return entry->second;
}

}  // namespace

const std::string& ComponentNames::ofItem(const Value& code) {
  return describe(items_, code, A_ART.ARTLLAVE, A_ART.DESCRIPCION);
}

const std::string& ComponentNames::ofUnit(const Value& code) {
  return describe(units_, code, UNI.UNILLAVE, UNI.DESCRIPCION);
}

}  // namespace qarn1
