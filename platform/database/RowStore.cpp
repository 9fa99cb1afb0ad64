#include "platform/database/RowStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace qarn1 {
namespace {

/// How many queued rows go into one statement.
constexpr std::size_t groupSize = 100;

/// The condition that the fields equal their parameters. Only those of `key` may lead the database to an index, so
/// that it cannot settle on one that narrows the rows down badly.
std::string allEqual(const Fields& fields, const Fields& key) {
  std::vector<std::string> conditions;
  for (const Field* field : fields) {
    const bool plain = contains(key, field) && field->type() != FieldType::Date;
    conditions.push_back(fmt::format("{} {} ?", field->label(), plain ? "=" : "IS NOT DISTINCT FROM"));
  }
  return fmt::to_string(fmt::join(conditions, " AND "));
}

}  // namespace

RowStore::RowStore(Table& table) : table_(table), fields_(fieldsOf(table.fields())) {
  Fields writable;
  for (std::size_t column = 0; column < fields_.size(); ++column) {
    if (const Field* source = table.sourceOf(*fields_[column])) {
      generated_.emplace_back(column, table.indexOf(*source));
    } else {
      writable_.push_back(column);
      writable.push_back(fields_[column]);
    }
  }
  if (table.isPassThrough()) return;
  rowCondition_ = allEqual(writable, fieldsOf(table.identity().fields()));
  insert_ = insertStatement(1);
  delete_ = PreparedSql(fmt::format("DELETE FROM {} WHERE {}", table.sqlName(), rowCondition_));
}

bool RowStore::fetch(const Key& key, Lock lock) {
  PreparedSql& statement = fetches_[{&key, lock}];
  if (statement.empty()) {
    const Fields keyFields = fieldsOf(key.fields());
    std::string sql = fmt::format("SELECT {} FROM {} WHERE {}", columnList(fields_), table_.sqlName(),
                                  allEqual(keyFields, keyFields));
    if (!key.isUnique()) {
      std::vector<std::string> order;
      for (const Field* field : extended(keyFields, fieldsOf(table_.identity().fields()))) {
        order.push_back(orderTerm(field->label(), *field));
      }
      sql += fmt::format(" ORDER BY {} LIMIT 1", fmt::join(order, ", "));
    }
    statement = PreparedSql(sql, lock);
  }

  Row wanted;
  for (const Field* field : key.fields()) wanted.push_back(written(*field));
  cells_.clear();
  for (const Field* field : key.fields()) cells_.push_back(Cell::of(wanted[cells_.size()], field->type()));

  std::vector<Row> rows = readRows(fields_, [&](RowSink* sink) { connection().run(statement, cells_, sink); });
  if (rows.empty()) rows = fetchPadded(key, wanted, lock);
  if (rows.empty()) return false;
  table_.load(std::move(rows.front()));
  return true;
}

/// Other programs leave codes padded with blanks to the size of their own column, which a field never holds. A key that
/// is not found as it stands is sought again with each padding of its texts, up to one character past the field's
/// width: each is a seek on the key's index, so that a code that no row has costs little more than one that a row has.
std::vector<Row> RowStore::fetchPadded(const Key& key, const Row& wanted, Lock lock) const {
  std::vector<Sql> conditions;
  bool hasText = false;
  for (std::size_t index = 0; index < key.fields().size(); ++index) {
    const Field& field = *key.fields()[index];
    const Value& value = wanted[index];
    if (!field.isText()) {
      conditions.push_back(Sql(field.label()) + " IS NOT DISTINCT FROM " + Sql::parameter(field, value));
      continue;
    }
    const std::vector<Value> texts = paddings(field, value);
    hasText = hasText || texts.size() > 1;
    conditions.push_back(Sql::anyOf(field.label(), field, texts));
  }
  if (!hasText) return {};
  std::vector<std::string> order;
  for (const Field* field : extended(fieldsOf(key.fields()), fieldsOf(table_.identity().fields()))) {
    order.push_back(orderTerm(field->label(), *field));
  }
  const Sql select = fmt::format("SELECT {} FROM {} WHERE ", columnList(fields_), table_.sqlName()) +
                     Sql::joined(conditions, " AND ") + fmt::format(" ORDER BY {} LIMIT 1", fmt::join(order, ", "));
  return select.read(fields_, lock);
}

bool RowStore::insert() {
  values_.resize(fields_.size());
  for (const std::size_t column : writable_) values_[column] = written(*fields_[column]);

  if (!(needsNumber() ? insertNumbered() : insertValues())) return false;
  table_.lastRead().swap(values_);
  refreshGenerated();
  return true;
}

void RowStore::queue() {
  for (const std::size_t column : writable_) queued_.push_back(written(*fields_[column]));
  if (queued_.size() == groupSize * writable_.size()) flush();
}

std::int64_t RowStore::flush() {
  const Row values = std::exchange(queued_, {});
  queued_.reserve(values.size());
  const std::size_t width = writable_.size();
  cells_.resize(values.size());
  for (std::size_t start = 0; start < values.size(); start += width) {
    for (std::size_t index = 0; index < width; ++index) {
      cells_[start + index] = Cell::of(values[start + index], fields_[writable_[index]]->type());
    }
  }

  if (values.size() == groupSize * width) {
    if (insertGroup_.empty()) insertGroup_ = insertStatement(groupSize);
    try {
      return connection().run(insertGroup_, cells_);
    } catch (const DatabaseError& error) {
      // When a row was refused, those before it still go in.
      if (error.failure() != Failure::Statement) throw;
    }
  }
  std::int64_t inserted = 0;
  for (std::size_t start = 0; start < values.size(); start += width) {
    inserted += connection().run(insert_, {&cells_[start], width});
  }
  return inserted;
}

/// A key copied from a stored row is written as it was stored, while the field holds what it got.
Value RowStore::written(const Field& field) const { return table_.takenOf(field).value_or(field.value()); }

bool RowStore::needsNumber() const { return std::ranges::any_of(table_.autoNumbers(), &Field::isBlank); }

PreparedSql RowStore::insertStatement(std::size_t rows) const {
  Fields columns;
  for (const std::size_t column : writable_) columns.push_back(fields_[column]);
  const std::string row = fmt::format("({})", fmt::join(std::string(columns.size(), '?'), ", "));
  return PreparedSql(fmt::format("INSERT INTO {} ({}) VALUES {} ON CONFLICT DO NOTHING", table_.sqlName(),
                                 columnList(columns), fmt::join(std::vector(rows, row), ", ")));
}

bool RowStore::insertNumbered() {
  std::optional<Transaction> transaction;
  if (!connection().inTransaction()) transaction.emplace();
  connection().lockTable(table_.sqlName());
  for (const Field* field : table_.autoNumbers()) {
    if (field->isBlank()) values_[table_.indexOf(*field)] = nextNumber(*field);
  }
  if (!insertValues()) return false;
  if (transaction) transaction->commit();

  for (Field* field : table_.autoNumbers()) *field = values_[table_.indexOf(*field)];
  return true;
}

bool RowStore::insertValues() {
  cells_.resize(writable_.size());
  std::ranges::transform(writable_, cells_.begin(), [this](std::size_t column) { return cell(values_, column); });
  return connection().run(insert_, cells_) > 0;
}

std::int64_t RowStore::nextNumber(const Field& field) {
  PreparedSql& statement = highestNumbers_[&field];
  if (statement.empty())
    statement = PreparedSql(fmt::format("SELECT MAX({}) FROM {}", field.label(), table_.sqlName()));

  const std::vector<Row> highest = readRows({&field}, [&](RowSink* sink) { connection().run(statement, {}, sink); });
  const std::int64_t number = std::max<std::int64_t>(highest[0][0].integer(), 0) + 1;
  if (field.converted(number).integer() != number) {
    throw DatabaseError(Failure::Statement, fmt::format("No quedan números libres para {}.", field.name()), "");
  }
  return number;
}

void RowStore::update() {
  requireLastRead();
  Row& stored = table_.lastRead();
  values_.resize(fields_.size());
  changed_.clear();
  cells_.clear();
  for (const std::size_t column : writable_) {
    // A stored value that the field had to cut or round has not changed while the field still holds what it got.
    Value value = fields_[column]->value();
    if (value == stored[column] || value == fields_[column]->converted(stored[column])) continue;
    values_[column] = std::move(value);
    changed_.push_back(column);
    cells_.push_back(cell(values_, column));
  }

  if (changed_.empty()) {
    requireUnchanged();
  } else if (!runOnLastRead(updateStatement())) {
    std::vector<Sql> assignments;
    for (const std::size_t column : changed_) {
      assignments.push_back(Sql(fields_[column]->label()) + " = " + Sql::parameter(*fields_[column], values_[column]));
    }
    runIfUnchanged(fmt::format("UPDATE {} SET ", table_.sqlName()) + Sql::joined(assignments, ", "));
  }
  for (const std::size_t column : changed_) stored[column] = std::move(values_[column]);
  refreshGenerated();
}

PreparedSql& RowStore::updateStatement() {
  PreparedSql& statement = updates_[changed_];
  if (statement.empty()) {
    std::vector<std::string> assignments;
    for (const std::size_t column : changed_) assignments.push_back(fmt::format("{} = ?", fields_[column]->label()));
    statement = PreparedSql(
        fmt::format("UPDATE {} SET {} WHERE {}", table_.sqlName(), fmt::join(assignments, ", "), rowCondition_));
  }
  return statement;
}

void RowStore::remove() {
  requireLastRead();
  cells_.clear();
  if (!runOnLastRead(delete_)) runIfUnchanged(fmt::format("DELETE FROM {}", table_.sqlName()));
  table_.lastRead().clear();
}

/// Runs a statement that ends in the row condition, and whose other parameters are in `cells_`. Answers whether the
/// table held the row exactly as it was last read.
bool RowStore::runOnLastRead(PreparedSql& statement) {
  for (const std::size_t column : writable_) cells_.push_back(cell(table_.lastRead(), column));
  return connection().run(statement, cells_) > 0;
}

/// The slower way, for a row that does not match exactly and yet may be unchanged: another program may have stored a
/// NULL, or more decimals than a number carries here. It is compared as the buffer sees it, and written by identity.
void RowStore::runIfUnchanged(const Sql& statement) {
  Transaction transaction;
  requireUnchanged();
  (statement + whereIdentity()).execute();
  transaction.commit();
}

void RowStore::requireUnchanged() const {
  const Sql select = fmt::format("SELECT {} FROM {}", columnList(fields_), table_.sqlName()) + whereIdentity();
  const std::vector<Row> rows = select.read(fields_, Lock::Rows);
  const bool unchanged = !rows.empty() && std::ranges::all_of(writable_, [&](std::size_t column) {
    const Field& field = *fields_[column];
    return field.converted(rows[0][column]) == field.converted(table_.lastRead()[column]);
  });
  if (rows.empty() && hasReplacedBytes()) {
    throw DatabaseError(Failure::Changed,
                        "El código del registro tiene caracteres que no son texto, escritos por otro programa, y el "
                        "registro no se puede encontrar por él. Ábralo desde su lista, o corrija el código en ese "
                        "programa.",
                        "");
  }
  if (!unchanged) throw DatabaseError(Failure::Changed);
}

/// Whether a text of the identity, as last read, had bytes that were no text: a field holds each as U+FFFD.
bool RowStore::hasReplacedBytes() const {
  return std::ranges::any_of(table_.identity().fields(), [this](const Field* field) {
    const Value& value = table_.lastRead()[table_.indexOf(*field)];
    return value.isText() && value.textView().find("\uFFFD") != std::string_view::npos;
  });
}

Sql RowStore::whereIdentity() const {
  std::vector<Sql> conditions;
  for (const Field* field : table_.identity().fields()) {
    conditions.push_back(Sql::equal(field->label(), *field, table_.lastRead()[table_.indexOf(*field)]));
  }
  return " WHERE " + Sql::joined(conditions, " AND ");
}

void RowStore::requireLastRead() const {
  if (table_.lastRead().size() != fields_.size()) throw DatabaseError(Failure::NotFound);
}

void RowStore::refreshGenerated() {
  Row& stored = table_.lastRead();
  for (const auto& [column, source] : generated_) {
    stored[column] = stored[source];
    table_.fields()[column]->assign(stored[column]);
  }
}

}  // namespace qarn1
