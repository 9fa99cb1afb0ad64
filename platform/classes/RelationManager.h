#pragma once

#include <utility>
#include <vector>

#include "platform/classes/FileManager.h"

namespace qarn1 {

/// Changes or deletes the row last read under the rules of its table's relations, all in one transaction.
/// It answers and reports as FileManager does, and touches no buffer but that of a row which it changed.
class RelationManager {
 public:
  explicit RelationManager(Table& table) : table_(table) {}

  Level Update();
  Level TryUpdate();
  Level Delete();
  Level TryDelete();

  /// Each linking field of this table with the child's field that repeats it; empty when they are not related.
  std::vector<std::pair<Field*, Field*>> linkTo(Table& child) const;
  /// Gives the child's linking fields this table's key, as its row stores it, for a child to be sought or added.
  void keyChild(Table& child) const;

 private:
  Table& table_;
};

/// This thread's relation manager of the table.
RelationManager& Relate(Table& table);

}  // namespace qarn1
