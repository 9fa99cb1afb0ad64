/*
 * Writes a parent row and applies its table's relations to the children in one transaction. Update
 * and Delete only add the report to TryUpdate and TryDelete, which both go through
 * writeWithChildren with their own write and follow-up. linkTo finds the fields that tie a child
 * to this table, and keyChild fills them.
 */
#include "platform/classes/RelationManager.h"

#include "platform/classes/Attempt.h"
#include "platform/database/Relations.h"

namespace qarn1 {
namespace {

/// Writes the row and then has its children follow: both, or neither.
template <class Follow>
Level writeWithChildren(Table& table, Level (FileManager::*write)(), Follow follow) {
  // Both copies precede the write: the follow-up needs the row as it was read, and a failure must
  // put the buffer and the last read row back.
  const Row buffer = table.snapshot();
  const Row before = table.lastRead();
  const Level level = attempt([&] {
    Transaction transaction;
    if ((Access(table).*write)() != Level::Benign) {
      // The write answers with a level, so a failure is thrown to leave the block before the
      // children are touched or anything is committed.
      throw DatabaseError(static_cast<Failure>(ERRORCODE()), ERROR(), FILEERRORMSG());
    }
    follow(before);
    transaction.commit();
  });
  if (level != Level::Benign) {
    table.restore(buffer);
    table.lastRead() = before;
  }
  return level;
}

}  // namespace

Level RelationManager::Update() { return reported(table_, TryUpdate()); }

Level RelationManager::TryUpdate() {
  // By the time this runs the write has succeeded, so lastRead() is taken as the new row and
  // before as the old one.
  return writeWithChildren(table_, &FileManager::TryUpdate,
                           [&](const Row& before) { followChange(table_, before, table_.lastRead()); });
}

Level RelationManager::Delete() { return reported(table_, TryDelete()); }

Level RelationManager::TryDelete() {
  return writeWithChildren(table_, &FileManager::TryDeleteRecord,
                           [&](const Row& before) { followDelete(table_, before); });
}

std::vector<std::pair<Field*, Field*>> RelationManager::linkTo(Table& child) const {
  // Where the child both belongs to this table and uses it, the rows that belong to it are meant.
  const Relation* chosen = nullptr;
  for (const Relation& relation : table_.relations()) {
    if (relation.child().sqlName() != child.sqlName()) continue;
    // The first relation to the child stands, unless it is Restrict and a later one is Cascade.
    if (!chosen || (chosen->rule == Relation::Restrict && relation.rule == Relation::Cascade)) chosen = &relation;
  }
  if (!chosen) return {};

  std::vector<std::pair<Field*, Field*>> links;
  for (const Relation::Link& link : chosen->links)
    links.emplace_back(&table_.column(link.parent), &child.column(link.child));
  return links;
}

void RelationManager::keyChild(Table& child) const {
  for (const auto& [parentField, childField] : linkTo(child)) {
    // The stored form of the key is preferred; the field's present value serves only when the row
    // has none.
    child.takeStored(*childField, table_.storedOf(*parentField).value_or(parentField->value()));
  }
}

}  // namespace qarn1
