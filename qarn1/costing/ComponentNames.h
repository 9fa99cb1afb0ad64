#pragma once

#include <string>
#include <unordered_map>

#include "platform/values/Value.h"

namespace qarn1 {

/// The descriptions of the current warehouse's items and units, blank for those that it lacks. An explosion repeats
/// the same few many times over, so each is read once, through A_ART and UNI.
class ComponentNames {
 public:
  const std::string& ofItem(const Value& code);
  const std::string& ofUnit(const Value& code);

 private:
  std::unordered_map<std::string, std::string> items_;
  std::unordered_map<std::string, std::string> units_;
};

}  // namespace qarn1
