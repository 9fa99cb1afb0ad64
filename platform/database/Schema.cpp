/*
 * Gives the database the layout that the tables describe, or refuses one that differs.
 * createTables() first reads which columns are stored. Where there are none, create() makes the
 * tables, indexes, roles and first rows in one transaction; otherwise verify() compares column by
 * column and throws at the first difference. TableBuilder gathers index statements while it
 * decides which are needed, and runs them only after the last decision.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ranges>

#include "platform/database/Database.h"
#include "platform/database/Driver.h"
#include "platform/database/Sql.h"

namespace qarn1 {
namespace {

/// Each table's columns as "NAME TYPE", in capitals.
using Layout = std::map<std::string, std::vector<std::string>>;

const Dialect& dialect() { return connection().driver().dialect(); }

bool isDate(const Field* field) { return field->type() == FieldType::Date; }

// Serves both to create a column and to check it later, so the type must be spelled as
// dialect().listColumns reports it, or a table made here would fail verify() at the next start.
std::string nameAndType(const Field& field) {
  const char* type = "BIGINT";
  if (field.isText()) type = "TEXT";
  if (field.type() == FieldType::Real) type = "DOUBLE PRECISION";
  if (field.type() == FieldType::Decimal) type = "NUMERIC";
  if (field.type() == FieldType::Date) type = "DATE";
  return fmt::format("{} {}", upper(field.label()), type);
}

std::string columnDefinition(const Table& table, const Field& field) {
  std::string definition = nameAndType(field);
  if (field.isText()) definition += dialect().codePointOrder;
  if (const Field* source = table.sourceOf(field)) {
    return definition + fmt::format(" GENERATED ALWAYS AS ({}) STORED", source->label());
  }
  // Sql::parameter() writes a blank date as NULL, so a date column gets neither NOT NULL nor a
  // default. SQLite's check lets NULL through, because DATE(NULL) is NULL and IS holds between two
  // NULLs.
  if (isDate(&field)) return definition + fmt::format(fmt::runtime(dialect().dateCheck), field.label());
  return definition + (field.isText() ? " NOT NULL DEFAULT ''" : " NOT NULL DEFAULT 0");
}

/// Creates a table and its indexes, leaving out any that an earlier one makes needless.
class TableBuilder {
 public:
  explicit TableBuilder(const Table& table) : table_(table) {}

  void build(std::span<Table* const> parents) {
    std::vector<std::string> columns;
    for (const Field* field : table_.fields()) columns.push_back(columnDefinition(table_, *field));
    connection().execute(fmt::format("CREATE TABLE {} ({})", table_.sqlName(), fmt::join(columns, ", ")));

    const Fields identity = fieldsOf(table_.identity().fields());
    // Unique indexes go first, so that the tests below find them in indexes_ and leave out what
    // they already cover.
    for (const Key* key : table_.keys()) {
      if (key->isUnique()) addUniqueIndex(key->name(), fieldsOf(key->fields()));
    }
    for (const Key* key : table_.keys()) {
      // The identity settles ties: key (NAME) with identity (CODE) gives NAME, CODE. A unique key
      // gets no second index here, since its own is the start of this order.
      const Fields order = extended(fieldsOf(key->fields()), identity);
      if (!isOrderIndexed(order)) addIndex(fmt::format("{}_ORDER", key->name()), order, false);
    }
    for (const Field* number : table_.autoNumbers()) addSearchIndex({number});
    for (const Table* parent : parents) {
      for (const Relation& relation : parent->relations()) {
        // Compares names, not addresses, so that a child which is another Table object for the
        // same stored table counts too.
        if (relation.child().sqlName() != table_.sqlName()) continue;
        Fields links;
        for (const Relation::Link& link : relation.links) links.push_back(&table_.column(link.child));
        // With the parent's own code first, the index is no use to a search by company and warehouse alone, and so
        // cannot lure one away from a better index.
        std::ranges::reverse(links);
        addSearchIndex(links);
      }
    }
    // Among indexes that it thinks equally good, a database takes the newest: let that be a unique one.
    for (const std::string& statement : std::views::reverse(indexStatements_)) connection().execute(statement);
    for (const Field* number : table_.autoNumbers()) numberIfUnique(*number);
  }

 private:
  struct Index {
    Fields fields;
    bool unique;
  };

  /// Another program may insert rows without their internal number. Where a unique key holds it, the second such row
  /// would be refused, so there the database gives the number.
  void numberIfUnique(const Field& number) const {
    // Looks for the field's address, so autoNumbers() and the keys must give the same Field
    // objects.
    const bool isInUniqueKey = std::ranges::any_of(
        indexes_, [&](const Index& index) { return index.unique && std::ranges::count(index.fields, &number) > 0; });
    for (const std::string_view statement : dialect().numberRows) {
      if (!isInUniqueKey || statement.empty()) continue;
      connection().execute(fmt::format(fmt::runtime(statement), table_.sqlName(), number.label()));
    }
  }

  // An index serves an order in two cases. For the order A, B an index on A, B, C will do, because
  // the order is its beginning. A unique index on A alone will do as well: no two rows share A, so
  // B has nothing left to decide.
  bool isOrderIndexed(const Fields& order) const {
    return std::ranges::any_of(indexes_, [&](const Index& index) {
      const auto [inIndex, inOrder] = std::ranges::mismatch(index.fields, order);
      return inOrder == order.end() || (index.unique && inIndex == index.fields.end());
    });
  }

  // A search gives a value for each of its fields, so their order within the index does not
  // matter, only that they come first. For C, A an index on A, C, D will do, but not one on A, D,
  // C. The size is tested first because is_permutation reads as many fields from the index as the
  // search has.
  void addSearchIndex(const Fields& fields) {
    const bool indexed = std::ranges::any_of(indexes_, [&](const Index& index) {
      return index.fields.size() >= fields.size() &&
             std::is_permutation(fields.begin(), fields.end(), index.fields.begin());
    });
    // Each index added lengthens indexes_, so the number in the name is not used twice within a
    // table.
    if (!indexed) addIndex(fmt::format("SEARCH{}", indexes_.size()), fields, false);
  }

  void addUniqueIndex(std::string_view name, const Fields& fields) {
    addIndex(name, fields, true);
    if (std::ranges::none_of(fields, isDate)) return;
    // To a unique index no NULL equals another, but two blank dates are the same.
    std::vector<std::string> terms;
    // With the key CODE, DAY, two rows of code 5 without a day both pass the plain index. Here
    // both become 5, '0001-01-01', and the second is refused.
    for (const Field* field : fields) {
      terms.push_back(isDate(field) ? fmt::format("COALESCE({}, {})", field->label(), earliestDate)
                                    : std::string(field->label()));
    }
    // Bypasses addIndex(), so indexes_ does not count this one: it sorts by an expression, which
    // does not serve a search or an order by the column itself.
    writeIndex(fmt::format("{}_BLANKS", name), terms, true);
  }

  void addIndex(std::string_view name, const Fields& fields, bool unique) {
    std::vector<std::string> terms;
    for (const Field* field : fields) {
      // Must agree with orderTerm(), which puts blank dates first, or the index could not supply
      // that order.
      terms.push_back(fmt::format("{}{}", field->label(), isDate(field) ? dialect().nullsFirst : ""));
    }
    writeIndex(name, terms, unique);
    indexes_.push_back({fields, unique});
  }

  void writeIndex(std::string_view name, const std::vector<std::string>& terms, bool unique) {
    indexStatements_.push_back(fmt::format("CREATE {0}INDEX {1}_{2} ON {1} ({3})", unique ? "UNIQUE " : "",
                                           table_.sqlName(), name, fmt::join(terms, ", ")));
  }

  const Table& table_;
  std::vector<Index> indexes_;
  std::vector<std::string> indexStatements_;
};

Layout storedLayout() {
  Layout layout;
  for (const Row& row : connection().query(dialect().listColumns)) {
    // Keeps the columns in the order of the query, on which verify() relies when it compares them
    // by position.
    layout[upper(row[0].text())].push_back(upper(row[1].text() + " " + row[2].text()));
  }
  return layout;
}

void verify(const Table& table, const Layout& layout) {
  const auto found = layout.find(upper(table.sqlName()));
  if (found == layout.end()) throw DatabaseError(Failure::Layout, fmt::format("Falta la tabla {}.", table.sqlName()));

  const std::vector<std::string>& stored = found->second;
  // Runs to the longer of the two lists, so that a column too many is found as well as one
  // missing. With three fields and four stored columns, the fourth is reported as expected
  // "ninguna".
  for (std::size_t index = 0; index < std::max(stored.size(), table.fields().size()); ++index) {
    const std::string expected = index < table.fields().size() ? nameAndType(*table.fields()[index]) : "ninguna";
    const std::string actual = index < stored.size() ? stored[index] : "ninguna";
    if (actual == expected) continue;
    throw DatabaseError(Failure::Layout, fmt::format("Tabla {}, columna {}: se esperaba {} y se encontró {}.",
                                                     table.sqlName(), index + 1, expected, actual));
  }
}

/// Makes anew, where the login may, the functions that number rows as an earlier version made them.
void renewNumbering(std::span<Table* const> tables) {
  if (dialect().staleNumbering.empty()) return;
  for (const Table* table : tables) {
    for (const Field* number : table->autoNumbers()) {
      std::string function = fmt::format("{}_next_{}", table->sqlName(), number->label());
      std::ranges::transform(function, function.begin(), [](unsigned char c) { return std::tolower(c); });
      if (connection().query(dialect().staleNumbering, {function}).empty()) continue;
      connection().execute(fmt::format(fmt::runtime(dialect().numberRows[0]), table->sqlName(), number->label()));
    }
  }
}

/// Answers false when someone else created the tables first.
bool create(std::span<Table* const> tables, const std::function<void()>& seed, const AccessRule& access) {
  // Comes before the transaction, because SQLite cannot switch to the write-ahead log inside one.
  connection().driver().adopt();
  Transaction transaction;
  connection().lockName("tables");
  // Looks again now that the lock is held: two programs that start together may both have found
  // the database empty.
  if (!storedLayout().empty()) return false;
  for (const Table* table : tables) TableBuilder(*table).build(tables);
  keepRoles(tables, access, true);
  if (seed) seed();
  transaction.commit();
  return true;
}

}  // namespace

void createTables(std::span<Table* const> tables, const std::function<void()>& seed, const AccessRule& access) {
  std::vector<Table*> stored(tables.begin(), tables.end());
  std::erase_if(stored, [](const Table* table) { return table->isAlias() || table->isPassThrough(); });

  if (storedLayout().empty() && create(stored, seed, access)) return;
  // Read anew, since create() may have answered false because another program has just made the
  // tables.
  const Layout layout = storedLayout();
  // Every table is checked before anything below changes the database, so one with another layout
  // is left as it was.
  for (const Table* table : stored) verify(*table, layout);
  connection().driver().adopt();
  keepRoles(stored, access, false);
  renewNumbering(stored);
}

}  // namespace qarn1
