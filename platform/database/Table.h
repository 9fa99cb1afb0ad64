#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/values/Field.h"
#include "platform/values/Group.h"

namespace qarn1 {

class Table;

/// An index of a table: some of its fields, in order.
class Key {
 public:
  enum Kind {
    Order,    ///< Admits duplicates; indexed with the identity's fields behind its own.
    Unique,   ///< Admits no duplicates.
    Identity  ///< The unique key that identifies a row. Every stored table has exactly one.
  };

  Key(Table* table, std::string_view name, std::vector<Field*> fields, Kind kind = Order);
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  Table& table() const { return *table_; }
  std::string_view name() const { return name_; }
  const std::vector<Field*>& fields() const { return fields_; }
  Kind kind() const { return kind_; }
  bool isUnique() const { return kind_ != Order; }

 private:
  Table* table_;
  std::string_view name_;
  std::vector<Field*> fields_;
  Kind kind_;
};

/// What becomes of a child table's rows when their parent is deleted or its linking fields change.
struct Relation {
  enum Rule {
    Cascade,  ///< The children belong to the parent, and follow it.
    Restrict  ///< The children use the parent, and keep it as it is.
  };

  /// A column of the parent, and the child's column that repeats it.
  struct Link {
    std::string_view parent;
    std::string_view child;
  };

  /// A function, so that each thread reaches its own buffer, and only when it is needed.
  Table& (*child)();
  /// The parent's own code goes last: while that is blank, no row counts as using the parent.
  std::vector<Link> links;
  Rule rule;
  /// SQL over the child's columns that its rows must also meet, such as "TIPO = 'M'". May be empty.
  std::string condition;
  /// Linking columns of the parent that cannot change while it has children, even under Cascade.
  std::vector<std::string_view> fixedColumns;

  Relation& fixed(std::string_view parentColumn) {
    fixedColumns.push_back(parentColumn);
    return *this;
  }
};

/// A record buffer together with its table's declaration. Each thread has its own object for each table.
/// Names and labels are string literals, kept as views.
class Table : public Group {
 public:
  /// State that a higher layer keeps with the buffer, and that ends with it.
  struct Attachment {
    virtual ~Attachment() = default;
  };

  /// An alias is a second buffer over the table named `sqlName`.
  Table(std::string_view label, std::string_view title, std::string_view sqlName = {});
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  virtual ~Table();

  std::string_view label() const { return prefix(); }
  /// What users call the table.
  std::string_view title() const { return title_; }
  std::string_view sqlName() const { return sqlName_; }
  bool isAlias() const { return sqlName_ != label(); }
  bool isPassThrough() const { return passThrough_; }

  const std::vector<const Key*>& keys() const { return keys_; }
  const Key& identity() const;
  const std::vector<Relation>& relations() const { return relations_; }
  const std::vector<Field*>& autoNumbers() const { return autoNumbers_; }
  /// The field that a generated column repeats; null for an ordinary column.
  const Field* sourceOf(const Field& field) const;

  /// The field's place in the record.
  std::size_t indexOf(const Field& field) const;
  /// Like find(), for a column that must exist.
  Field& column(std::string_view label) const;

  /// Clears the buffer and gives it the values of a new row.
  void prime();

  /// The row that the buffer last read or wrote, as the database holds it; empty when there is none.
  const Row& lastRead() const { return lastRead_; }
  Row& lastRead() { return lastRead_; }
  /// Fills the buffer with a stored row, which becomes the one last read.
  void load(Row stored);

  /// Gives the field a value copied from a stored row, such as its parent's key, which may hold what a field cannot:
  /// blanks after a code, or bytes that are no text. While the field holds what it got, the buffer's row is sought
  /// and inserted with the value as it was stored. Priming and loading the buffer forget it.
  void takeStored(Field& field, const Value& stored);
  /// The value given by takeStored(), while the field still holds what it got from it.
  std::optional<Value> takenOf(const Field& field) const;
  /// For a buffer filled column by column with a stored row, as load() does.
  void forgetTaken() { taken_.clear(); }
  /// What the field stands for in the database: the value given by takeStored() or else the row last read, while
  /// the field still holds what it got from it. None when the field holds another value.
  std::optional<Value> storedOf(const Field& field) const;

  std::unique_ptr<Attachment>& attachment() { return attachment_; }

 protected:
  /// The field gets the table's next free number when a row is inserted with it at zero.
  void autoNumber(Field& field);
  /// The database keeps the column equal to `source`; it is read, never written.
  void generated(Field& field, const Field& source);
  void primeWith(std::function<void()> primes);
  /// The buffer only receives the results of SQL statements; no table stands behind it.
  void passThrough();
  Relation& hasChildren(Table& (*child)(), std::vector<Relation::Link> links, Relation::Rule rule,
                        std::string condition = {});

 private:
  friend class Key;

  std::string_view title_;
  std::string_view sqlName_;
  bool passThrough_ = false;
  std::vector<const Key*> keys_;
  std::vector<Relation> relations_;
  std::vector<Field*> autoNumbers_;
  std::vector<std::pair<const Field*, const Field*>> generated_;
  std::function<void()> primes_;
  Row lastRead_;
  std::vector<std::pair<const Field*, Value>> taken_;
  std::unique_ptr<Attachment> attachment_;
};

}  // namespace qarn1
