#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>

#include "platform/database/Database.h"
#include "platform/database/Driver.h"
#include "platform/database/Sql.h"

namespace qarn1 {
namespace {

constexpr std::array<Role, 3> kRoles = {Role::Reader, Role::Operator, Role::Administrator};
/// The longest name that the server keeps whole; it would cut a longer one, and the three could become one.
constexpr std::size_t kLongestName = 63;

bool keepsRoles() { return connection().driver().dialect().keepsRoles; }

/// The rights that write a table, or bind it to others: its grantee writes it, or stops others from writing it.
constexpr std::string_view kWrites = "'INSERT', 'UPDATE', 'DELETE', 'TRUNCATE', 'REFERENCES', 'TRIGGER'";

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
  if (name.starts_with("pg_")) {
    throw DatabaseError(Failure::Statement,
                        fmt::format("El nombre de la base de datos «{}» no sirve para sus roles: el servidor reserva "
                                    "para sí los nombres que empiezan por «pg_». Cree la base de datos con otro "
                                    "nombre.",
                                    database),
                        "");
  }
  return name;
}

/// The three roles' names as the server stores them, from the one that may do least.
std::array<std::string, 3> storedNames() {
  return {storedName(Role::Reader), storedName(Role::Operator), storedName(Role::Administrator)};
}

std::string schemaName() { return connection().query("SELECT CAST(current_schema() AS TEXT)")[0][0].text(); }

bool roleExists(const std::string& name) {
  return !connection().query("SELECT 1 FROM pg_roles WHERE rolname = CAST(? AS TEXT)", {name}).empty();
}

/// The program's own tables, as the last start declared them: the schema's other tables are none of its business.
std::mutex declaredMutex;
std::string declaredTables;

/// SQL for the array of the program's tables, which takes the list as its parameter.
constexpr std::string_view kOwnTables = "CAST(string_to_array(CAST(? AS TEXT), ',') AS regclass[])";

std::string ownTables() {
  const std::lock_guard lock(declaredMutex);
  return declaredTables;
}

/// One right that a role should have: on a whole table, or on one column of it.
struct Privilege {
  std::string holder;
  std::string table;
  std::string privilege;
  std::string column;
};

/// What each role is given: all read every table; writers, and every role above them, write it. Readers may add
/// rows where the rule says so, giving only their key: the other columns keep their blank default.
std::vector<Privilege> wantedPrivileges(std::span<Table* const> tables, const AccessRule& access,
                                        const std::array<std::string, 3>& names) {
  std::vector<Privilege> wanted;
  for (const Table* table : tables) {
    const TableAccess rule = access ? access(*table) : TableAccess{};
    const std::string name(table->sqlName());
    for (const Role role : kRoles) {
      const std::string& holder = names[static_cast<std::size_t>(role)];
      wanted.push_back({holder, name, "SELECT", ""});
      if (role < rule.writers) continue;
      for (const char* privilege : {"INSERT", "UPDATE", "DELETE"}) wanted.push_back({holder, name, privilege, ""});
    }
    if (rule.readersAdd && rule.writers > Role::Reader) {
      for (const Field* field : fieldsOf(table->identity().fields())) {
        wanted.push_back({names[0], name, "INSERT", std::string(field->label())});
      }
    }
  }
  return wanted;
}

/// A table to which readers add only rows of one kind, and what those meet.
struct ReadersCheck {
  std::string table;
  std::string condition;

  std::string name() const { return table + "_ADDED_BY_READERS"; }
};

std::vector<ReadersCheck> readersChecks(std::span<Table* const> tables, const AccessRule& access) {
  std::vector<ReadersCheck> checks;
  for (const Table* table : tables) {
    const TableAccess rule = access ? access(*table) : TableAccess{};
    if (rule.readersAdd && !rule.readersAddOnly.empty()) {
      checks.push_back({std::string(table->sqlName()), rule.readersAddOnly});
    }
  }
  return checks;
}

/// The trigger is missing, or is that of an earlier version, which asked by the table's name, looked up at each
/// insert, who may change it: a temporary table of that name, the reader's own, passed it.
bool isCheckMissing(const ReadersCheck& check) {
  return connection()
      .query(
          "SELECT 1 FROM pg_trigger WHERE tgrelid = CAST(CAST(? AS TEXT) AS regclass) AND tgname = lower(?) AND "
          "pg_get_triggerdef(oid) LIKE '%::regclass%'",
          {check.table, check.name()})
      .empty();
}

/// The rows that a reader may not add are refused by a trigger, which passes whoever may change the table: the table
/// is named by its identity, bound when the trigger is made. Its function finds the tables of its condition in the
/// schema alone, where a reader's temporary table would come first.
void keepCheck(const ReadersCheck& check) {
  const std::string schema = sqlIdentifier(schemaName());
  connection().execute(fmt::format(
      "CREATE OR REPLACE FUNCTION {0}() RETURNS trigger LANGUAGE plpgsql SET search_path = pg_catalog, {3}, pg_temp "
      "AS $$ BEGIN IF {2} THEN RETURN NEW; END IF; "
      "RAISE EXCEPTION USING ERRCODE = 'insufficient_privilege', MESSAGE = 'permission denied for table {1}'; "
      "END $$",
      check.name(), check.table, check.condition, schema));
  if (!isCheckMissing(check)) return;
  connection().execute(fmt::format("DROP TRIGGER IF EXISTS {0} ON {1}", check.name(), check.table));
  connection().execute(
      fmt::format("CREATE TRIGGER {0} BEFORE INSERT ON {1} FOR EACH ROW WHEN (NOT has_table_privilege(CAST({2} AS "
                  "regclass), 'UPDATE')) EXECUTE FUNCTION {0}()",
                  check.name(), check.table, sqlLiteral(schema + "." + check.table)));
}

/// Writes that the three roles hold on the program's tables beyond `wanted`, as it is kept after a version that
/// gave more: each is taken away.
std::vector<Privilege> excessPrivileges(const std::vector<Privilege>& wanted, const std::array<std::string, 3>& names) {
  const std::vector<Row> rows = connection().query(
      fmt::format("SELECT CAST(r.rolname AS TEXT), CAST(c.relname AS TEXT), CAST(a.privilege_type AS TEXT) "
                  "FROM pg_class c CROSS JOIN LATERAL aclexplode(c.relacl) a JOIN pg_roles r ON r.oid = a.grantee "
                  "WHERE c.oid = ANY({}) AND r.rolname IN (CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT)) "
                  "AND a.privilege_type IN ({})",
                  kOwnTables, kWrites),
      {ownTables(), names[0], names[1], names[2]});
  std::vector<Privilege> excess;
  for (const Row& row : rows) {
    const bool isWanted = std::ranges::any_of(wanted, [&](const Privilege& each) {
      return each.column.empty() && each.holder == row[0].text() && each.privilege == row[2].text() &&
             equalsIgnoringCase(each.table, row[1].text());
    });
    if (!isWanted) excess.push_back({row[0].text(), row[1].text(), row[2].text(), ""});
  }
  return excess;
}

/// How many of the rights are missing, counting all those of a role that does not exist.
std::size_t countMissing(const std::vector<Privilege>& wanted) {
  std::vector<std::string> rows;
  Row parameters;
  for (const Privilege& each : wanted) {
    rows.emplace_back("(CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT))");
    parameters.insert(parameters.end(), {each.holder, each.table, each.privilege, each.column});
  }
  const std::string sql = fmt::format(
      "SELECT COUNT(*) FROM (VALUES {}) AS wanted (holder, relation, privilege, col) WHERE CASE "
      "WHEN NOT EXISTS (SELECT FROM pg_roles WHERE rolname = holder) THEN TRUE "
      "WHEN col = '' THEN NOT has_table_privilege(holder, relation, privilege) "
      "ELSE NOT has_column_privilege(holder, relation, lower(col), privilege) END",
      fmt::join(rows, ", "));
  return static_cast<std::size_t>(connection().query(sql, parameters)[0][0].integer());
}

/// Whether the login owns the database itself, or is a member of its owner.
bool ownsDatabase() {
  return !connection()
              .query("SELECT 1 FROM pg_database WHERE datname = current_database() AND pg_has_role(datdba, 'USAGE')")
              .empty();
}

/// Whether any login of the server may connect, not only the database's roles. Only its owner can mend that.
bool connectsToAll(const std::array<std::string, 3>& names) {
  if (!ownsDatabase()) return false;
  return connection()
             .query(
                 "SELECT CAST(EXISTS (SELECT FROM pg_database d, aclexplode(COALESCE(d.datacl, acldefault('d', "
                 "d.datdba))) a WHERE d.datname = current_database() AND a.grantee = 0 AND a.privilege_type = "
                 "'CONNECT') OR EXISTS (SELECT FROM pg_roles WHERE rolname IN (CAST(? AS TEXT), CAST(? AS TEXT), "
                 "CAST(? AS TEXT)) AND NOT has_database_privilege(oid, current_database(), 'CONNECT')) AS INTEGER)",
                 {names[0], names[1], names[2]})[0][0]
             .integer() != 0;
}

/// Grants or revokes the rights, a statement for each holder and right.
void apply(std::string_view verb, std::string_view preposition, const std::vector<Privilege>& privileges) {
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> tablesOf;
  for (const Privilege& each : privileges) {
    const std::string right =
        each.column.empty() ? each.privilege : fmt::format("{} ({})", each.privilege, each.column);
    tablesOf[{each.holder, right}].push_back(each.table);
  }
  for (const auto& [holderAndRight, tables] : tablesOf) {
    connection().execute(fmt::format("{} {} ON {} {} {}", verb, holderAndRight.second, fmt::join(tables, ", "),
                                     preposition, sqlIdentifier(holderAndRight.first)));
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

/// The line that takes from a grantee every write on the schema's tables.
std::string revokingWrites(const std::string& grantee) {
  return fmt::format("REVOKE INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER ON ALL TABLES IN SCHEMA {} FROM {};",
                     sqlIdentifier(schemaName()), grantee == "PUBLIC" ? grantee : sqlIdentifier(grantee));
}

/// Those other than the three roles and the owner who may write some table of the program, on the whole table or
/// on a column, and hold also what `condition` says of `grantee`. PUBLIC is named so.
std::vector<std::string> otherWriters(std::string_view condition) {
  const std::array<std::string, 3> names = storedNames();
  const std::vector<Row> rows = connection().query(
      fmt::format(
          "WITH own AS (SELECT oid, relowner, relacl FROM pg_class WHERE oid = ANY({0})), granted AS ("
          "SELECT o.relowner AS owner, a.grantee, a.privilege_type FROM own o CROSS JOIN LATERAL aclexplode(o.relacl) a "
          "UNION ALL SELECT o.relowner, a.grantee, a.privilege_type FROM own o JOIN pg_attribute t ON t.attrelid = "
          "o.oid CROSS JOIN LATERAL aclexplode(t.attacl) a) "
          "SELECT DISTINCT CASE WHEN grantee = 0 THEN 'PUBLIC' ELSE CAST(pg_get_userbyid(grantee) AS TEXT) END "
          "FROM granted WHERE privilege_type IN ({1}) AND grantee <> owner AND (grantee = 0 OR CAST(pg_get_userbyid("
          "grantee) AS TEXT) NOT IN (CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT))) AND ({2}) ORDER BY 1",
          kOwnTables, kWrites, condition),
      {ownTables(), names[0], names[1], names[2]});
  std::vector<std::string> writers;
  for (const Row& row : rows) writers.push_back(row[0].text());
  return writers;
}

/// A copy restored with its grants keeps those of the roles of the database that it came from: its owner is told
/// to take them away, since no one of that other database should write this one.
void refuseOtherWriters() {
  const std::vector<std::string> writers = otherWriters("TRUE");
  if (writers.empty()) return;
  std::string lines;
  for (const std::string& writer : writers) lines += "\n" + revokingWrites(writer);
  throw DatabaseError(
      Failure::Statement,
      fmt::format("Pueden escribir en las tablas de esta base de datos, además de sus roles, {}, como tras "
                  "restaurar una copia con los derechos de otra base de datos, o en una base de datos de una versión "
                  "anterior, que se los daba a cada usuario. Usted, su dueño, se lo quita en "
                  "«psql {}» con:{}",
                  fmt::join(writers, ", "), databaseName(), lines),
      "");
}

/// Roles made beforehand by someone else are taken only as plain groups: a role that could log in, held attributes,
/// belonged to other roles or had members would give its rights to whoever stands behind it.
void refuseRolesNotOurs(const std::vector<std::string>& found) {
  std::string faults;
  std::string mend;
  for (const std::string& name : found) {
    const Row role = connection().query(
        "SELECT CAST(rolcanlogin AS INTEGER), CAST(rolsuper AS INTEGER), CAST(rolcreaterole AS INTEGER), "
        "CAST(rolcreatedb AS INTEGER), CAST(rolreplication AS INTEGER), CAST(rolbypassrls AS INTEGER), "
        "COALESCE((SELECT string_agg(CAST(pg_get_userbyid(member) AS TEXT), ',' ORDER BY 1) FROM pg_auth_members "
        "WHERE roleid = r.oid AND member <> (SELECT oid FROM pg_roles WHERE rolname = CURRENT_USER)), ''), "
        "COALESCE((SELECT string_agg(CAST(pg_get_userbyid(roleid) AS TEXT), ',' ORDER BY 1) FROM pg_auth_members "
        "WHERE member = r.oid), '') FROM pg_roles r WHERE rolname = CAST(? AS TEXT)",
        {name})[0];
    constexpr std::array<const char*, 6> attributes = {"LOGIN",    "SUPERUSER",   "CREATEROLE",
                                                       "CREATEDB", "REPLICATION", "BYPASSRLS"};
    std::vector<std::string> held;
    for (std::size_t index = 0; index < attributes.size(); ++index) {
      if (role[index].integer() != 0) held.emplace_back(attributes[index]);
    }
    const std::string members = role[6].text();
    const std::string groups = role[7].text();
    if (held.empty() && members.empty() && groups.empty()) continue;

    const std::string identifier = sqlIdentifier(name);
    std::vector<std::string> said;
    if (!held.empty()) {
      said.push_back(fmt::format("tiene {}", fmt::join(held, ", ")));
      std::string negated;
      for (const std::string& attribute : held) negated += " NO" + attribute;
      mend += fmt::format("\nALTER ROLE {}{};", identifier, negated);
    }
    const auto identifiers = [](const std::string& list) {
      std::vector<std::string> each;
      for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        each.push_back(sqlIdentifier(list.substr(start, comma - start)));
        start = comma + 1;
      }
      return fmt::format("{}", fmt::join(each, ", "));
    };
    if (!members.empty()) {
      said.push_back(fmt::format("tiene por miembros a {}", identifiers(members)));
      mend += fmt::format("\nREVOKE {} FROM {};", identifier, identifiers(members));
    }
    if (!groups.empty()) {
      said.push_back(fmt::format("es miembro de {}", identifiers(groups)));
      mend += fmt::format("\nREVOKE {} FROM {};", identifiers(groups), identifier);
    }
    faults += fmt::format("\nEl rol {} ya existía y {}.", identifier, fmt::join(said, "; "));
  }
  if (faults.empty()) return;
  throw DatabaseError(Failure::Statement,
                      fmt::format("Los roles de esta base de datos deben ser grupos sin más derechos que los que les "
                                  "dan sus tablas, pero alguien los hizo antes:{}\n"
                                  "Un superusuario del servidor los corrige con:{}\n"
                                  "o se crea la base de datos con otro nombre.",
                                  faults, mend),
                      "");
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

std::string makingRoles(const std::string& owner) {
  std::string lines;
  for (const Role role : {Role::Administrator, Role::Operator, Role::Reader}) {
    if (!roleExists(storedName(role))) lines += fmt::format("CREATE ROLE {} NOLOGIN;\n", roleName(role));
  }
  return lines + fmt::format("GRANT {}, {}, {} TO {} WITH ADMIN OPTION;", roleName(Role::Administrator),
                             roleName(Role::Operator), roleName(Role::Reader), sqlIdentifier(owner));
}

void keepRoles(std::span<Table* const> tables, const AccessRule& access, bool creating) {
  if (!keepsRoles() || tables.empty()) return;
  {
    std::vector<std::string_view> declared;
    for (const Table* table : tables) declared.push_back(table->sqlName());
    const std::lock_guard lock(declaredMutex);
    declaredTables = fmt::format("{}", fmt::join(declared, ","));
  }
  const std::array<std::string, 3> names = storedNames();
  const std::vector<Privilege> wanted = wantedPrivileges(tables, access, names);
  const std::vector<ReadersCheck> checks = readersChecks(tables, access);
  if (!creating) {
    if (!ownsTables(tables)) return;
    refuseOtherWriters();
    if (countMissing(wanted) == 0 && excessPrivileges(wanted, names).empty() && !connectsToAll(names) &&
        std::ranges::none_of(checks, isCheckMissing)) {
      return;
    }
  }

  Transaction transaction;
  // Two starts of the owner would grant at once. They wait for each other on a table that only administrators may
  // write, and so lock: a name's lock, which any login can hold, would let a looker hold up every start.
  const auto written = std::ranges::find_if(
      tables, [&](const Table* table) { return access && access(*table).writers == Role::Administrator; });
  connection().lockTable((written == tables.end() ? tables.front() : *written)->sqlName());
  const std::string login = connection().loginName();
  std::vector<std::string> found;
  std::vector<std::string> missing;
  for (const Role role : {Role::Administrator, Role::Operator, Role::Reader}) {
    const std::string& name = names[static_cast<std::size_t>(role)];
    (roleExists(name) ? found : missing).push_back(name);
  }
  // Someone else's role is told first: making the others would not mend it.
  if (creating) refuseRolesNotOurs(found);
  if (!missing.empty() && !mayCreateRoles()) {
    if (!creating) return;  // the sign-in tells what is missing
    std::vector<std::string> quoted;
    for (const std::string& name : missing) quoted.push_back(sqlIdentifier(name));
    const std::string listed =
        quoted.size() == 1
            ? fmt::format("falta el rol {}", quoted[0])
            : fmt::format("faltan los roles {} y {}", fmt::join(quoted.begin(), quoted.end() - 1, ", "), quoted.back());
    throw DatabaseError(
        Failure::Statement,
        fmt::format("Para crear las tablas {}, que el usuario «{}» no puede crear. "
                    "El administrador del servidor los crea y se los da con:\n{}\n"
                    "En un servidor que solo sirve a esta empresa puede darle en cambio el derecho de crear "
                    "roles (CREATEROLE), con el que podría cambiar cualquier otro rol del servidor:\n"
                    "ALTER ROLE {} CREATEROLE;",
                    listed, login, makingRoles(login), sqlIdentifier(login)),
        "");
  }
  for (const std::string& name : missing)
    connection().execute(fmt::format("CREATE ROLE {} NOLOGIN", sqlIdentifier(name)));
  const bool madeAdministrators =
      std::ranges::find(missing, names[static_cast<std::size_t>(Role::Administrator)]) != missing.end();
  const bool administers =
      !connection()
           .query("SELECT 1 FROM pg_roles WHERE rolname = CAST(? AS TEXT) AND pg_has_role(oid, 'MEMBER')",
                  {names[static_cast<std::size_t>(Role::Administrator)]})
           .empty();
  if ((creating || madeAdministrators) && !administers) {
    if (!mayCreateRoles()) {
      throw DatabaseError(Failure::Statement,
                          fmt::format("El usuario «{}» no es miembro de los roles de esta base de datos. El "
                                      "administrador del servidor se los da con:\n"
                                      "GRANT {}, {}, {} TO {} WITH ADMIN OPTION;",
                                      login, roleName(Role::Administrator), roleName(Role::Operator),
                                      roleName(Role::Reader), sqlIdentifier(login)),
                          "");
    }
    connection().execute(fmt::format("GRANT {} TO CURRENT_USER", roleName(Role::Administrator)));
  }
  apply("REVOKE", "FROM", excessPrivileges(wanted, names));
  apply("GRANT", "TO", wanted);
  for (const ReadersCheck& check : checks) keepCheck(check);
  // Only the database's own roles connect to it; a login of another database of the server is refused at the door.
  if (ownsDatabase()) {
    const std::string database = sqlIdentifier(databaseName());
    connection().execute(fmt::format("REVOKE CONNECT ON DATABASE {} FROM PUBLIC", database));
    connection().execute(fmt::format("GRANT CONNECT ON DATABASE {} TO {}, {}, {}", database,
                                     roleName(Role::Administrator), roleName(Role::Operator), roleName(Role::Reader)));
  }
  // Where any login may create in the schema, a table of its own would stand among ours; a function of its own
  // could stand in for one of the server's.
  if (creating && !connection()
                       .query("SELECT 1 FROM pg_namespace WHERE oid = CAST(current_schema() AS regnamespace) AND "
                              "pg_has_role(nspowner, 'USAGE')")
                       .empty()) {
    connection().execute(fmt::format("REVOKE CREATE ON SCHEMA {} FROM PUBLIC", sqlIdentifier(schemaName())));
  }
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
      fmt::format("SELECT CAST(MIN(CAST(pg_get_userbyid(relowner) AS TEXT)) AS TEXT), "
                  "CAST(COALESCE(bool_and(has_table_privilege(oid, 'SELECT')), TRUE) AS INTEGER), "
                  "CAST(COALESCE(bool_or(pg_has_role(relowner, 'USAGE')), FALSE) AS INTEGER) FROM pg_class "
                  "WHERE oid = ANY({})",
                  kOwnTables),
      {ownTables()})[0];
  LoginRoles found{.held = {},
                   .notInherited = {},
                   .exist = true,
                   .readsAll = tables[1].integer() != 0,
                   .owner = tables[0].text(),
                   .ownsTables = tables[2].integer() != 0};
  for (const Role role : kRoles) {
    const std::vector<Row> rows = connection().query(
        "SELECT CAST(pg_has_role(CURRENT_USER, oid, 'USAGE') AS INTEGER), "
        "CAST(pg_has_role(CURRENT_USER, oid, 'MEMBER') AS INTEGER) FROM pg_roles WHERE rolname = CAST(? AS TEXT)",
        {storedName(role)});
    if (rows.empty()) {
      found.exist = false;
    } else if (rows[0][0].integer() != 0) {
      found.held.push_back(role);
    } else if (rows[0][1].integer() != 0) {
      found.notInherited.push_back(role);
    }
  }
  return found;
}

bool mayRead(std::string_view table) {
  return !keepsRoles() ||
         connection()
                 .query("SELECT CAST(has_table_privilege(CAST(? AS TEXT), 'SELECT') AS INTEGER)", {table})[0][0]
                 .integer() != 0;
}

std::vector<std::string> writesBeyond(Role role) {
  if (!keepsRoles()) return {};
  const std::string holder = storedName(role);
  const bool beyond =
      connection()
          .query(fmt::format("SELECT CAST(EXISTS (SELECT FROM pg_class c, unnest(ARRAY[{0}]) AS p (privilege) "
                             "WHERE c.oid = ANY({1}) AND ((has_table_privilege(c.oid, p.privilege) AND NOT "
                             "has_table_privilege(CAST(? AS TEXT), c.oid, p.privilege)) OR (p.privilege IN ('INSERT', "
                             "'UPDATE', 'REFERENCES') AND has_any_column_privilege(c.oid, p.privilege) AND NOT "
                             "has_any_column_privilege(CAST(? AS TEXT), c.oid, p.privilege)))) AS INTEGER)",
                             kWrites, kOwnTables),
                 {ownTables(), holder, holder})[0][0]
          .integer() != 0;
  if (!beyond) return {};
  std::vector<std::string> lines;
  for (const std::string& writer :
       otherWriters("CASE WHEN grantee = 0 THEN TRUE ELSE pg_has_role(CURRENT_USER, grantee, 'USAGE') END")) {
    lines.push_back(revokingWrites(writer));
  }
  if (lines.empty()) lines.push_back(revokingWrites(connection().loginName()));
  return lines;
}

}  // namespace qarn1
