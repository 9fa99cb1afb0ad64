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

void addFirstUsers() {
  const Rights all{.add = true, .change = true, .remove = true};
  addGroup(kAdministrators, "Administradores", all);
  addGroup(kOperators, "Operadores", all);
  addGroup(kReaders, "Consulta", {.viewOnly = true});
  setGroupRights(kAdministrators, kSecurityDefinition, all);
  connection().execute("INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES (?, ?)",
                       {connection().loginName(), kAdministrators});
}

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
  return kReaders;
}

/// Where the database keeps roles, a login needs one even to read who its users are. Answers those that it holds.
std::optional<LoginRoles> checkSomeRole(const std::string& login) {
  std::optional<LoginRoles> roles = loginRoles();
  if (!roles) return roles;
  if (!roles->exist) {
    throw UnknownUser(
        fmt::format("Esta base de datos aún no tiene sus roles {}, {} y {}. Los crea el dueño de sus tablas al abrir "
                    "el programa, si tiene el derecho de crear roles (CREATEROLE).",
                    roleName(Role::Administrator), roleName(Role::Operator), roleName(Role::Reader)));
  }
  if (roles->held.empty()) {
    std::string grants;
    for (const Role role : {Role::Administrator, Role::Operator, Role::Reader}) {
      grants += fmt::format("\nGRANT {} TO {};   -- {}", roleName(role), sqlIdentifier(login), groupOfRole(role));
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

/// The login's role must be that of its group, or the group would do in the database more or less than in the
/// windows. A group of one's own takes any role.
void checkRoleOfGroup(const std::string& login, const std::string& group, const LoginRoles& roles) {
  const std::optional<Role> wanted = roleOfGroup(group);
  const Role highest = roles.held.back();
  if (!wanted || highest == *wanted) return;

  const std::string user = sqlIdentifier(login);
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

  KPW.APLICACION = kApplication;
  openDatabase(
      std::move(address), {&groups, &users, &groupRights, &userRights, &controls, &switches, &fields},
      [&] {
        addFirstUsers();
        if (seed) seed();
      },
      [](const Table&) { return TableAccess{.writers = Role::Administrator}; });
}

void signIn() {
  const std::string login = connection().loginName();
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
  if (roles) checkRoleOfGroup(login, clip(rows[0][0].text()), *roles);
  KPW.USUARIO = login;
  KPW.GRUPO = rows[0][0];
  KPW.APLICACION = kApplication;
  KPW.CNFOPCION = QARN1_VERSION;
  GLO.USUARIO = login;
}

}  // namespace qarn1
