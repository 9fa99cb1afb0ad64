#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/database/Table.h"

namespace qarn1 {

/// Puts record buffers back as they were when it ends, unless they are kept: a window that reads into buffers which
/// its caller shows, or a batch that writes through them, leaves the caller on the row that it was working on.
class KeptBuffers {
 public:
  KeptBuffers(std::initializer_list<Table*> tables) : KeptBuffers(std::vector<Table*>(tables)) {}
  explicit KeptBuffers(const std::vector<Table*>& tables) {
    for (Table* table : tables) saved_.push_back({table, table->snapshot(), table->lastRead()});
  }
  KeptBuffers(const KeptBuffers&) = delete;
  KeptBuffers& operator=(const KeptBuffers&) = delete;
  ~KeptBuffers() {
    for (Saved& each : saved_) {
      each.table->restore(each.values);
      each.table->lastRead() = std::move(each.lastRead);
    }
  }

  /// Leaves the buffers as they are now.
  void keep() { saved_.clear(); }

 private:
  struct Saved {
    Table* table;
    Row values;
    Row lastRead;
  };
  std::vector<Saved> saved_;
};

}  // namespace qarn1
