/*
 * Holds a table's declaration and the buffer for one of its rows, together with what the database
 * held for that row. load() and takeStored() put stored values into fields and keep the originals
 * beside them; storedOf() gives an original back while the field still equals its converted form.
 * prime() drops both memories.
 */
#include "platform/database/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace qarn1 {

Key::Key(Table* table, std::string_view name, std::vector<Field*> fields, Kind kind)
    : table_(table), name_(name), fields_(std::move(fields)), kind_(kind) {
  // The table keeps this address, in order of construction, and identity() searches that list.
  table->keys_.push_back(this);
}

Table::Table(std::string_view label, std::string_view title, std::string_view sqlName)
    : Group(label), title_(title), sqlName_(sqlName.empty() ? label : sqlName) {}

Table::~Table() = default;

const Key& Table::identity() const {
  const auto found = std::ranges::find(keys_, Key::Identity, &Key::kind);
  if (found == keys_.end()) throw std::logic_error(fmt::format("{} declares no identity", label()));
  return **found;
}

const Field* Table::sourceOf(const Field& field) const {
  for (const auto& [generated, source] : generated_) {
    if (generated == &field) return source;
  }
  return nullptr;
}

std::size_t Table::indexOf(const Field& field) const {
  const auto found = std::ranges::find(fields(), &field);
  if (found == fields().end()) throw std::logic_error(fmt::format("{} is not a field of {}", field.name(), label()));
  return found - fields().begin();
}

Field& Table::column(std::string_view columnLabel) const {
  Field* field = find(columnLabel);
  if (!field) throw std::logic_error(fmt::format("{} has no column {}", label(), columnLabel));
  return *field;
}

void Table::prime() {
  clear();
  lastRead_.clear();
  taken_.clear();
  // Runs last, so that clear() cannot wipe the values it sets.
  if (primes_) primes_();
}

void Table::load(Row stored) {
  // Comes before the move below, after which the row can no longer be read.
  restore(stored);
  lastRead_ = std::move(stored);
  taken_.clear();
}

void Table::takeStored(Field& field, const Value& stored) {
  field = stored;
  // Keeps one entry per field, so that takenOf() meets the latest value.
  std::erase_if(taken_, [&](const auto& taken) { return taken.first == &field; });
  taken_.emplace_back(&field, stored);
}

std::optional<Value> Table::takenOf(const Field& field) const {
  for (const auto& [taken, stored] : taken_) {
    if (taken == &field && field.converted(stored) == field.value()) return stored;
  }
  return std::nullopt;
}

std::optional<Value> Table::storedOf(const Field& field) const {
  if (std::optional<Value> taken = takenOf(field)) return taken;
  const std::size_t column = indexOf(field);
  // After prime() the row is empty, so even column 0 stops at 0 >= 0 and yields none.
  if (column >= lastRead_.size() || field.converted(lastRead_[column]) != field.value()) return std::nullopt;
  return lastRead_[column];
}

void Table::autoNumber(Field& field) { autoNumbers_.push_back(&field); }

void Table::generated(Field& field, const Field& source) { generated_.emplace_back(&field, &source); }

void Table::primeWith(std::function<void()> primes) { primes_ = std::move(primes); }

void Table::passThrough() { passThrough_ = true; }

Relation& Table::hasChildren(Table& (*child)(), std::vector<Relation::Link> links, Relation::Rule rule,
                             std::string condition) {
  relations_.push_back({child, std::move(links), rule, std::move(condition), {}});
  // The reference holds only until the next call, which may move the vector's elements.
  return relations_.back();
}

}  // namespace qarn1
