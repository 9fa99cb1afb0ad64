#pragma once

#include <array>
#include <string>

#include "platform/values/Field.h"

namespace qarn1 {

/// A level of the organisational structure, of which the route line in the PORE buffer may name a value.
struct StructureLevel {
  const char* word;  // the index name of its element, in any case
  Field& code;
  const char* prompt;
  const char* picture;
  const char* button;
  CString<36> description;

  std::string index = {};  // the element as its values spell it; blank while the level is not in use
  bool perCompany = false;

  bool isInUse() const { return !index.empty(); }
};

/// The nine levels, as one open form knows them.
class StructureLevels {
 public:
  StructureLevels();
  StructureLevels(const StructureLevels&) = delete;
  StructureLevels& operator=(const StructureLevels&) = delete;

  auto begin() { return levels_.begin(); }
  auto end() { return levels_.end(); }
  /// The level of one of the nine fields of PORE.
  StructureLevel& of(const Field& code);

 private:
  std::array<StructureLevel, 9> levels_;
};

/// Finds the levels that the current company uses, and shows each of them.
void SetupStructureLevels(StructureLevels& levels);
/// Reads the description of the level's code; it is blank when there is no such value.
void ShowStructureLevel(StructureLevel& level);

}  // namespace qarn1
