#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/database/Cell.h"
#include "platform/database/Database.h"

namespace qarn1 {

/// The result of a statement, waiting to be fetched. It is read whole at once, so it holds no lock, outlives any
/// transaction and never meets rows written later. All but a small block of it waits in a temporary file.
/// Operations throw DatabaseError.
class PendingRows final : private RowSink {
 public:
  PendingRows(std::string_view sql, Lock lock);

  /// Puts the next row into the table's buffer, column by column. False when there is none.
  bool next(Table& table);

 private:
  void take(std::span<const Cell> row) override;
  void writeBlock();
  bool readBlock();
  Cell readCell();

  std::size_t columns_ = 0;
  std::vector<char> block_;
  std::size_t size_ = 0;  ///< How much of the block is in use.
  std::size_t position_ = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
};

}  // namespace qarn1
