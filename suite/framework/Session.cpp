/*
 * Opens the suite's database, fills a new one with its first groups and user, and decides whether
 * the login may come in. Opening goes first, as signing in needs the connection and the KPWUSR
 * table. signIn compares two sources, the group in KPWUSR and the roles that the database holds
 * for the login, and refuses when they disagree. A refusal is an UnknownUser whose text carries
 * the SQL that mends it. The globals that name the user and the group are set only after the last
 * check.
 */
#include "suite/framework/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/database/Database.h"
#include "platform/values/Text.h"
#include "suite/dictionary/Dictionary.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Rights.h"
#include "suite/framework/SecurityTables.h"

namespace qarn1 {
namespace {

constexpr std::string_view kApplication = "QARN";

void addGroup(std::string_view group, std::string_view description, Rights rights) {
  connection().execute("INSERT INTO KPWGRP (GRUPO, DESCRIPCION) VALUES (?, ?)", {group, description});
  setGroupRights(group, kEveryProcedure, rights);
}

// kEveryProcedure does not cover kSecurityDefinition, so the administrators get a second entry for
// it; the other two groups get none and cannot define security.
void addFirstUsers() {
  const Rights all{.add = true, .change = true, .remove = true};
  addGroup(kAdministrators, "Administradores", all);
  addGroup(kOperators, "Operadores", all);
  addGroup(kReaders, "Consulta", {.viewOnly = true});
  setGroupRights(kAdministrators, kSecurityDefinition, all);
  connection().execute("INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES (?, ?)",
                       {connection().loginName(), kAdministrators});
}

// The comparison is exact, so callers clip the stored text first. No value means a group of one's
// own, which has no matching role.
std::optional<Role> roleOfGroup(std::string_view group) {
  if (group == kAdministrators) return Role::Administrator;
  if (group == kOperators) return Role::Operator;
  if (group == kReaders) return Role::Reader;
  return std::nullopt;
}

std::string_view groupOfRole(Role role) {
  switch (role) {
    case Role::Administrator:
      return kAdministrators;
    case Role::Operator:
      return kOperators;
    case Role::Reader:
      break;
  }
  // Reader comes here by its break, and so would a value outside the enumeration: the fallback is
  // the group with the fewest rights.
  return kReaders;
}

/// The role that KPWUSR gives the login, where it may still read that table, as an earlier version let it.
std::optional<Role> roleInUsers(const std::string& login) {
  // Asked first because a query on an unreadable table would fail with a database error, and the
  // caller's explanation would never reach the user.
  if (!mayRead("KPWUSR")) return std::nullopt;
  const std::vector<Row> rows = connection().query("SELECT GRUPO FROM KPWUSR WHERE USUARIO = ?", {login});
  return rows.empty() ? std::nullopt : roleOfGroup(clip(rows[0][0].text()));
}

/// Where the database keeps roles, a login needs one even to read who its users are. Answers those that it holds.
std::optional<LoginRoles> checkSomeRole(const std::string& login) {
  // The tests go from the whole database to the single login, and the first that fails decides the
  // message. No value means that the database keeps no roles, and signIn then skips its role
  // checks.
  std::optional<LoginRoles> roles = loginRoles();
  if (!roles) return roles;
  if (!roles->exist) {
    throw UnknownUser(
        fmt::format("Esta base de datos aún no tiene sus roles {}, {} y {}. Los crea el dueño de sus tablas, «{}», al "
                    "abrir el programa, si tiene el derecho de crear roles (CREATEROLE). Si no, el administrador del "
                    "servidor los crea y se los da con:\n{}\ny el dueño abre el programa una vez.",
                    roleName(Role::Administrator), roleName(Role::Operator), roleName(Role::Reader), roles->owner,
                    makingRoles(roles->owner)));
  }
  const std::string user = sqlIdentifier(login);
  // The login is already a member here, so another GRANT would change nothing; what it lacks is
  // inheritance.
  if (roles->held.empty() && !roles->notInherited.empty()) {
    throw UnknownUser(fmt::format(
        "El usuario «{}» es miembro del rol {}, pero no recibe sus derechos, porque su usuario no los hereda "
        "(NOINHERIT). Un superusuario del servidor se los deja heredar con:\nALTER ROLE {} INHERIT;",
        login, roleName(roles->notInherited.back()), user));
  }
  // Each path through this block throws. Past it `held` has at least one role, which the calls of
  // held.back() in signIn and in the two checks after this one rely on.
  if (roles->held.empty()) {
    if (const std::optional<Role> wanted = roleInUsers(login)) {
      // Measured against the role that the login is about to get, not against one that it has. Any
      // line here means that the table owner has to act, so the message names the owner instead of
      // an administrator.
      const std::vector<std::string> revokes = writesBeyond(*wanted);
      const std::string grant = fmt::format("GRANT {} TO {};", roleName(*wanted), user);
      if (revokes.empty()) {
        throw UnknownUser(
            fmt::format("El usuario «{}» no tiene ningún rol en esta base de datos.\n"
                        "Un administrador le da el de su grupo, {}, con:\n{}",
                        login, groupOfRole(*wanted), grant));
      }
      throw UnknownUser(
          fmt::format("El usuario «{}» no tiene ningún rol en esta base de datos, y escribe en sus "
                      "tablas con derechos que se le dieron aparte, como hacía una versión anterior.\n"
                      "El dueño de las tablas, «{}», se los quita y le da el rol de su grupo, {}, con:\n"
                      "{}\n{}",
                      login, roles->owner, groupOfRole(*wanted), fmt::join(revokes, "\n"), grant));
    }
    // With KPWUSR unreadable, the login absent from it, or its group not a standard one, the right
    // role is unknown, so all three grants are offered.
    std::string grants;
    for (const Role role : {Role::Administrator, Role::Operator, Role::Reader}) {
      grants += fmt::format("\nGRANT {} TO {};   -- {}", roleName(role), user, groupOfRole(role));
    }
    throw UnknownUser(
        fmt::format("El usuario «{}» no tiene ningún rol en esta base de datos.\n"
                    "Un administrador le da el de su grupo con una de estas líneas:{}",
                    login, grants));
  }
  if (!roles->readsAll) {
    throw UnknownUser(
        fmt::format("A los roles de esta base de datos les faltan derechos sobre sus tablas, como tras "
                    "restaurarla sin ellos. Los da su dueño, «{}», al abrir el programa.",
                    roles->owner));
  }
  return roles;
}

/// Grants of the login's own, or of other roles that it is in, would let it write with other programs what its
/// group may not.
void checkNoWritesBeyond(const std::string& login, const LoginRoles& roles) {
  // An owner can write its tables by ownership, without any grant that could be revoked.
  if (roles.ownsTables) return;
  const Role role = roles.held.back();
  const std::vector<std::string> revokes = writesBeyond(role);
  if (revokes.empty()) return;
  throw UnknownUser(fmt::format(
      "El usuario «{}» puede escribir en las tablas más de lo que permite su rol {}, con derechos que se le "
      "dieron aparte, como hacía una versión anterior. El dueño de las tablas, «{}», se los quita con:\n{}",
      login, roleName(role), roles.owner, fmt::join(revokes, "\n")));
}

/// The login's role must be that of its group, or the group would do in the database more or less than in the
/// windows. A group of one's own takes any role.
void checkRoleOfGroup(const std::string& login, const std::string& group, const LoginRoles& roles) {
  const std::optional<Role> wanted = roleOfGroup(group);
  const Role highest = roles.held.back();
  // Only the last role in `held`, taken as the highest, has to match. A login of OPER that holds
  // Reader and Operator passes.
  if (!wanted || highest == *wanted) return;

  const std::string user = sqlIdentifier(login);
  // Never empty when it is used: the highest role differs from the wanted one, so it gets at least
  // its own REVOKE. With the group OPER and the roles Reader and Administrator, it becomes two
  // REVOKE lines and a GRANT of Operator; had Operator been held too, the GRANT would be left out.
  std::string mend;
  for (const Role held : roles.held) {
    if (held != *wanted) mend += fmt::format("REVOKE {} FROM {};\n", roleName(held), user);
  }
  if (std::ranges::find(roles.held, *wanted) == roles.held.end()) {
    mend += fmt::format("GRANT {} TO {};\n", roleName(*wanted), user);
  }
  throw UnknownUser(
      fmt::format("El usuario «{}» es del grupo {} en KPWUSR, pero tiene el rol {} en la base de datos.\n"
                  "Un administrador debe corregir uno de los dos: el rol, con\n{}o el grupo, con\n"
                  "UPDATE KPWUSR SET GRUPO = {} WHERE USUARIO = {};",
                  login, group, roleName(highest), mend, sqlLiteral(groupOfRole(highest)), sqlLiteral(login)));
}

}  // namespace

void openSuiteDatabase(std::string address, const std::function<void()>& seed) {
  GroupsTable groups;
  UsersTable users;
  RightsTable groupRights("KPWDGR", "Derechos de Grupos", "GRUPO", "KPWDGRLLAVE");
  RightsTable userRights("KPWDUS", "Derechos de Usuarios", "USUARIO", "KPWDUSLLAVE");
  ControlSettingsTable controls;
  TableSwitchesTable switches;
  FieldSettingsTable fields;

  // Set before opening, because addFirstUsers stores group rights, and these belong to the
  // application named here.
  KPW.APLICACION = kApplication;
  openDatabase(
      std::move(address), {&groups, &users, &groupRights, &userRights, &controls, &switches, &fields},
      [&] {
        // Goes before `seed`, which can then count on the groups and the first administrator. An
        // empty `seed` is skipped, since calling an empty std::function throws.
        addFirstUsers();
        if (seed) seed();
      },
      [](const Table&) { return TableAccess{.writers = Role::Administrator}; });
}

void signIn() {
  const std::string login = connection().loginName();
  // Has to come before the query below: where roles exist, a login without one could not read
  // KPWUSR.
  const std::optional<LoginRoles> roles = checkSomeRole(login);
  const std::vector<Row> rows = connection().query("SELECT GRUPO FROM KPWUSR WHERE USUARIO = ?", {login});
  if (rows.empty()) {
    // Where the database keeps roles, the group to register is that of the login's role, or it would be refused next.
    const std::string_view group = roles ? groupOfRole(roles->held.back()) : kOperators;
    throw UnknownUser(
        fmt::format("El usuario «{}» no está registrado en esta base de datos.\n"
                    "Un administrador puede registrarlo con:\n"
                    "INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES ({}, {});",
                    login, sqlLiteral(login), sqlLiteral(group)));
  }
  if (roles) {
    // The role is settled before the extra writes are looked for, because those are measured
    // against the role held, and a change of role would change the list.
    checkRoleOfGroup(login, clip(rows[0][0].text()), *roles);
    checkNoWritesBeyond(login, *roles);
  }
  // From here on nothing is checked any more, so a refused login leaves the user and group in
  // these globals as they were.
  KPW.USUARIO = login;
  KPW.GRUPO = rows[0][0];
  KPW.APLICACION = kApplication;
  KPW.CNFOPCION = QARN1_VERSION;
  GLO.USUARIO = login;
}

}  // namespace qarn1
