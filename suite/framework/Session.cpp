#include "suite/framework/Session.h"

#include <fmt/format.h>

#include "platform/database/Database.h"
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
  addGroup("OPER", "Operadores", all);
  addGroup("CONS", "Consulta", {.viewOnly = true});
  setGroupRights(kAdministrators, kSecurityDefinition, all);
  connection().execute("INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES (?, ?)",
                       {connection().loginName(), kAdministrators});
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
  openDatabase(std::move(address), {&groups, &users, &groupRights, &userRights, &controls, &switches, &fields}, [&] {
    addFirstUsers();
    if (seed) seed();
  });
}

void signIn() {
  const std::string login = connection().loginName();
  const std::vector<Row> rows = connection().query("SELECT GRUPO FROM KPWUSR WHERE USUARIO = ?", {login});
  if (rows.empty()) {
    throw UnknownUser(
        fmt::format("El usuario «{}» no está registrado en esta base de datos.\n"
                    "Un administrador puede registrarlo con:\n"
                    "INSERT INTO KPWUSR (USUARIO, GRUPO) VALUES ({}, 'OPER');",
                    login, sqlLiteral(login)));
  }
  KPW.USUARIO = login;
  KPW.GRUPO = rows[0][0];
  KPW.APLICACION = kApplication;
  KPW.CNFOPCION = QARN1_VERSION;
  GLO.USUARIO = login;
}

}  // namespace qarn1
