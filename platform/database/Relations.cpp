/*
 * Carries a delete or a changed code from a parent row to the child tables, with SQL built from
 * the relation's links. Each table is handled in two passes: the first refuses if a restricting
 * relation or a fixed column is in use, the second cascades. A cascade calls the same two
 * functions again for each child row it touched, so the rules reach grandchildren.
 */
#include "platform/database/Relations.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/database/Sql.h"

namespace qarn1 {
namespace {

/// The rows that one relation ties to one row of the parent.
class Children {
 public:
  // Only references are kept, so the object must not outlive its arguments; the functions below
  // use it as a temporary within one statement.
  Children(const Table& parent, const Relation& relation, const Row& row)
      : parent_(parent), relation_(relation), child_(relation.child()), row_(row) {}

  void checkDelete() const {
    if (usesParent()) refuseIfAny("No se puede borrar el registro");
  }

  void checkChange(const Row& after) const {
    if (usesParent() && !changedLinks(after).empty()) refuseIfAny("No se puede cambiar el código del registro");
    // Fixed columns are guarded whatever the relation's rule, so even a cascading one refuses
    // their change while children exist.
    for (const std::string_view column : relation_.fixedColumns) {
      if (valueOf(column, row_) != valueOf(column, after))
        refuseIfAny(fmt::format("No se puede cambiar el campo {}", column));
    }
  }

  void followDelete() const {
    if (relation_.rule != Relation::Cascade) return;
    // Read before the DELETE, since the recursion needs the values of rows that will then be gone.
    const std::vector<Row> parents = readIfParents();
    (fmt::format("DELETE FROM {}", child_.sqlName()) + where()).execute();
    for (const Row& row : parents) qarn1::followDelete(child_, row);
  }

  void followChange(const Row& after) const {
    const std::vector<Relation::Link> links = changedLinks(after);
    if (relation_.rule != Relation::Cascade || links.empty()) return;

    // Read before the UPDATE: where() finds children by the old values, which the update replaces.
    const std::vector<Row> parents = readIfParents();
    std::vector<Sql> assignments;
    for (const Relation::Link& link : links) {
      assignments.push_back(Sql(link.child) + " = " +
                            Sql::parameter(child_.column(link.child), valueOf(link.parent, after)));
    }
    (fmt::format("UPDATE {} SET ", child_.sqlName()) + Sql::joined(assignments, ", ") + where()).execute();

    for (const Row& row : parents) {
      // The child's new state is worked out in memory, not read again; only the linked columns
      // differ from the old row.
      Row changed = row;
      for (const Relation::Link& link : links)
        changed[child_.indexOf(child_.column(link.child))] = valueOf(link.parent, after);
      qarn1::followChange(child_, row, changed);
    }
  }

 private:
  const Value& valueOf(std::string_view column, const Row& row) const {
    return row[parent_.indexOf(parent_.column(column))];
  }

  /// A row that leaves a code blank names no parent, even where one has a blank code.
  bool usesParent() const {
    // The last link alone decides: with two links, the values 1 and blank name no parent, while
    // blank and 5 do.
    return relation_.rule == Relation::Restrict && !valueOf(relation_.links.back().parent, row_).isBlank();
  }

  std::vector<Relation::Link> changedLinks(const Row& after) const {
    std::vector<Relation::Link> links = relation_.links;
    std::erase_if(
        links, [&](const Relation::Link& link) { return valueOf(link.parent, row_) == valueOf(link.parent, after); });
    return links;
  }

  Sql where() const {
    std::vector<Sql> conditions;
    for (const Relation::Link& link : relation_.links) {
      conditions.push_back(Sql::equal(link.child, child_.column(link.child), valueOf(link.parent, row_)));
    }
    // The brackets keep an OR inside the condition from escaping the links joined by AND.
    if (!relation_.condition.empty()) conditions.push_back("(" + relation_.condition + ")");
    return " WHERE " + Sql::joined(conditions, " AND ");
  }

  void refuseIfAny(std::string_view refusal) const {
    if ((fmt::format("SELECT 1 FROM {}", child_.sqlName()) + where() + " LIMIT 1").read({}).empty()) return;
    throw DatabaseError(Failure::InUse, fmt::format("{}: está en uso en {}.", refusal, child_.title()), "");
  }

  /// The rows themselves are needed only when they may have children of their own.
  std::vector<Row> readIfParents() const {
    if (child_.relations().empty()) return {};
    // Callers index these rows with indexOf, so the fields must be read in the table's own order.
    const Fields fields = fieldsOf(child_.fields());
    return (fmt::format("SELECT {} FROM {}", columnList(fields), child_.sqlName()) + where()).read(fields, Lock::Rows);
  }

  const Table& parent_;
  const Relation& relation_;
  const Table& child_;
  const Row& row_;
};

}  // namespace

void followDelete(const Table& table, const Row& deleted) {
  // All checks come before the first cascade; otherwise one relation's cascade could delete the
  // very rows for which another must refuse.
  for (const Relation& relation : table.relations()) Children(table, relation, deleted).checkDelete();
  for (const Relation& relation : table.relations()) Children(table, relation, deleted).followDelete();
}

void followChange(const Table& table, const Row& before, const Row& after) {
  for (const Relation& relation : table.relations()) Children(table, relation, before).checkChange(after);
  // For a code changed from (A, 1) to (A, 2), only the second column is assigned, but children are
  // still matched on both old values.
  for (const Relation& relation : table.relations()) Children(table, relation, before).followChange(after);
}

}  // namespace qarn1
