#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/database/Cell.h"
#include "platform/database/Sql.h"

namespace qarn1 {

/// Moves single rows between a table and its buffer, through statements that are prepared once. Operations throw
/// DatabaseError, and then leave the buffer as it was.
class RowStore {
 public:
  explicit RowStore(Table& table);

  /// Loads the first row that has the buffer's values in the key's fields. False when there is none.
  bool fetch(const Key& key, Lock lock);
  /// False when a unique key is taken.
  bool insert();
  /// Keeps the buffer's row, to insert it with others in one statement. Rows whose key is taken are left out.
  void queue();
  /// Inserts the rows that are kept, up to the first that fails; none is kept afterwards. Answers how many went in.
  std::int64_t flush();
  /// Writes the fields that differ from the row as last read, provided that the table still holds that row.
  void update();
  void remove();

 private:
  std::vector<Row> fetchPadded(const Key& key, const Row& wanted, Lock lock) const;
  Value written(const Field& field) const;
  bool needsNumber() const;
  PreparedSql insertStatement(std::size_t rows) const;
  bool insertNumbered();
  bool insertValues();
  std::int64_t nextNumber(const Field& field);
  PreparedSql& updateStatement();
  bool runOnLastRead(PreparedSql& statement);
  void runIfUnchanged(const Sql& statement);
  void requireLastRead() const;
  void requireUnchanged() const;
  bool hasReplacedBytes() const;
  Sql whereIdentity() const;
  void refreshGenerated();

  Cell cell(const Row& row, std::size_t column) const { return Cell::of(row[column], fields_[column]->type()); }

  Table& table_;
  Fields fields_;
  std::vector<std::size_t> writable_;
  /// Each generated column with its source.
  std::vector<std::pair<std::size_t, std::size_t>> generated_;
  /// Matches a row in every writable column.
  std::string rowCondition_;

  PreparedSql insert_;
  PreparedSql insertGroup_;
  PreparedSql delete_;
  std::map<std::vector<std::size_t>, PreparedSql> updates_;
  std::map<std::pair<const Key*, Lock>, PreparedSql> fetches_;
  std::map<const Field*, PreparedSql> highestNumbers_;

  /// The writable values of the queued rows, one row after another.
  Row queued_;

  // Kept between rows only for their memory.
  Row values_;
  std::vector<std::size_t> changed_;
  std::vector<Cell> cells_;
};

}  // namespace qarn1
