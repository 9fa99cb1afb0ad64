#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/database/Database.h"
#include "platform/database/Driver.h"
#include "platform/database/Sql.h"

namespace qarn1 {
namespace {

constexpr std::array<Role, 3> kRoles = {Role::Reader, Role::Operator, Role::Administrator};
/// The longest name that the server keeps whole; it would cut a longer one, and the three could become one.
constexpr std::size_t kLongestName = 63;

bool keepsRoles() { return connection().driver().dialect().keepsRoles; }

std::string_view suffixOf(Role role) {
  switch (role) {
    case Role::Reader:
      return "_cons";
    case Role::Operator:
      return "_oper";
    case Role::Administrator:
      break;
  }
  return "_adm";
}

std::string databaseName() { return connection().query("SELECT CAST(current_database() AS TEXT)")[0][0].text(); }

/// The role's name as the server stores it.
std::string storedName(Role role) {
  const std::string database = databaseName();
  std::string name = database + std::string(suffixOf(role));
  if (name.size() > kLongestName) {
    throw DatabaseError(Failure::Statement,
                        fmt::format("El nombre de la base de datos «{}» es demasiado largo para sus roles, que lo "
                                    "llevan: use uno de {} bytes como máximo.",
                                    database, kLongestName - suffixOf(Role::Operator).size()),
                        "");
  }
  return name;
}

bool roleExists(const std::string& name) {
  return !connection().query("SELECT 1 FROM pg_roles WHERE rolname = CAST(? AS TEXT)", {name}).empty();
}

struct Grant {
  std::string privileges;
  std::vector<std::string> tables;
  std::vector<Role> roles;
};

/// What each role is given: all read every table; writers, and every role above them, write it.
std::vector<Grant> grantsOf(std::span<Table* const> tables, const AccessRule& access) {
  Grant reading{"SELECT", {}, {kRoles.begin(), kRoles.end()}};
  Grant byOperators{"INSERT, UPDATE, DELETE", {}, {Role::Operator, Role::Administrator}};
  Grant byAdministrators{"INSERT, UPDATE, DELETE", {}, {Role::Administrator}};
  Grant addedByReaders{"INSERT", {}, {Role::Reader}};
  for (const Table* table : tables) {
    const TableAccess rule = access ? access(*table) : TableAccess{};
    const std::string name(table->sqlName());
    reading.tables.push_back(name);
    (rule.writers == Role::Administrator ? byAdministrators : byOperators).tables.push_back(name);
    if (rule.readersAdd) addedByReaders.tables.push_back(name);
  }
  std::vector<Grant> grants = {reading, byOperators, byAdministrators, addedByReaders};
  std::erase_if(grants, [](const Grant& grant) { return grant.tables.empty(); });
  return grants;
}

/// Whether some role is missing, or lacks a right that it should have. Rights beyond those are left alone.
bool isAnythingMissing(const std::vector<Grant>& grants) {
  std::vector<std::string> triples;
  Row parameters;
  for (const Grant& grant : grants) {
    for (const Role role : grant.roles) {
      const std::string name = storedName(role);
      for (const std::string& table : grant.tables) {
        std::string privileges = grant.privileges;
        for (std::size_t comma; (comma = privileges.find(", ")) != std::string::npos;) {
          triples.emplace_back("(CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT))");
          parameters.insert(parameters.end(), {name, table, privileges.substr(0, comma)});
          privileges.erase(0, comma + 2);
        }
        triples.emplace_back("(CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT))");
        parameters.insert(parameters.end(), {name, table, privileges});
      }
    }
  }
  const std::string sql = fmt::format(
      "SELECT COUNT(*) FROM (VALUES {}) AS wanted (holder, relation, privilege) WHERE CASE "
      "WHEN EXISTS (SELECT FROM pg_roles WHERE rolname = holder) THEN NOT has_table_privilege(holder, relation, "
      "privilege) ELSE TRUE END",
      fmt::join(triples, ", "));
  return connection().query(sql, parameters)[0][0].integer() > 0;
}

void grant(const std::vector<Grant>& grants) {
  for (const Grant& each : grants) {
    std::vector<std::string> holders;
    for (const Role role : each.roles) holders.push_back(roleName(role));
    connection().execute(
        fmt::format("GRANT {} ON {} TO {}", each.privileges, fmt::join(each.tables, ", "), fmt::join(holders, ", ")));
  }
}

/// Whether the login may grant rights on the tables, being their owner or one of its members.
bool ownsTables(std::span<Table* const> tables) {
  return !connection()
              .query(
                  "SELECT 1 FROM pg_class WHERE oid = CAST(CAST(? AS TEXT) AS regclass) AND "
                  "pg_has_role(relowner, 'USAGE')",
                  {std::string(tables.front()->sqlName())})
              .empty();
}

bool mayCreateRoles() {
  return connection()
             .query(
                 "SELECT CAST(rolsuper OR rolcreaterole AS INTEGER) FROM pg_roles WHERE rolname = CURRENT_USER")[0][0]
             .integer() != 0;
}

}  // namespace

std::string sqlIdentifier(std::string_view name) {
  const bool plain =
      !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
      std::ranges::all_of(name, [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= '0' && character <= '9') || character == '_';
      });
  if (plain) return std::string(name);
  std::string quoted = "\"";
  for (const char character : name) quoted.append(character == '"' ? 2 : 1, character);
  return quoted + "\"";
}

std::string roleName(Role role) { return sqlIdentifier(storedName(role)); }

void keepRoles(std::span<Table* const> tables, const AccessRule& access, bool creating) {
  if (!keepsRoles() || tables.empty()) return;
  const std::vector<Grant> grants = grantsOf(tables, access);
  if (!creating && (!isAnythingMissing(grants) || !ownsTables(tables))) return;

  Transaction transaction;
  connection().lockName("roles");
  bool madeAdministrators = false;
  for (const Role role : kRoles) {
    const std::string name = storedName(role);
    if (roleExists(name)) continue;
    if (!mayCreateRoles()) {
      if (!creating) return;  // the sign-in tells what is missing
      throw DatabaseError(
          Failure::Statement,
          fmt::format("Para crear las tablas, el usuario «{}» necesita el derecho de crear roles (CREATEROLE), "
                      "con el que crea los grupos {}, {} y {}. Un superusuario se lo da con:\n"
                      "ALTER ROLE {} CREATEROLE;",
                      connection().loginName(), roleName(Role::Administrator), roleName(Role::Operator),
                      roleName(Role::Reader), sqlIdentifier(connection().loginName())),
          "");
    }
    connection().execute(fmt::format("CREATE ROLE {} NOLOGIN", sqlIdentifier(name)));
    madeAdministrators = madeAdministrators || role == Role::Administrator;
  }
  if (creating || madeAdministrators) {
    connection().execute(fmt::format("GRANT {} TO CURRENT_USER", roleName(Role::Administrator)));
  }
  grant(grants);
  transaction.commit();
}

std::optional<LoginRoles> loginRoles() {
  if (!keepsRoles()) return std::nullopt;
  if (connection()
          .query("SELECT CAST(rolsuper AS INTEGER) FROM pg_roles WHERE rolname = CURRENT_USER")[0][0]
          .integer() != 0) {
    return std::nullopt;
  }
  const Row tables = connection().query(
      "SELECT CAST(MIN(CAST(pg_get_userbyid(relowner) AS TEXT)) AS TEXT), "
      "CAST(COALESCE(bool_and(has_table_privilege(oid, 'SELECT')), TRUE) AS INTEGER) FROM pg_class "
      "WHERE relnamespace = CAST(current_schema() AS regnamespace) AND relkind = 'r'")[0];
  LoginRoles found{.held = {}, .exist = true, .readsAll = tables[1].integer() != 0, .owner = tables[0].text()};
  for (const Role role : kRoles) {
    const std::vector<Row> rows = connection().query(
        "SELECT CAST(pg_has_role(CURRENT_USER, oid, 'USAGE') AS INTEGER) FROM pg_roles WHERE rolname = CAST(? AS TEXT)",
        {storedName(role)});
    if (rows.empty()) {
      found.exist = false;
    } else if (rows[0][0].integer() != 0) {
      found.held.push_back(role);
    }
  }
  return found;
}

}  // namespace qarn1
