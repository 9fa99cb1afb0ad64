/*
 * Lays out the tables that hold the groups, the logins, and what each may do and see. A login
 * leads to a group, and the group, joined with the name of a procedure or table, finds the rights
 * and settings that apply. Each struct passes `this` to its fields and key, which ties them to
 * their Table base under the column names given.
 */
#pragma once

#include <string_view>

#include "platform/database/Table.h"

// The framework's own tables; docs/users.md tells administrators about them. Switches are 1 or 0.

namespace qarn1 {

struct GroupsTable : Table {
  GroupsTable() : Table("KPWGRP", "Grupos de Usuarios") {}

  String<4> GRUPO{this, "GRUPO"};
  CString<41> DESCRIPCION{this, "DESCRIPCION"};

  Key LLAVE{this, "KPWGRPLLAVE", {&GRUPO}, Key::Identity};
};

struct UsersTable : Table {
  UsersTable() : Table("KPWUSR", "Usuarios") {}

  CString<64> USUARIO{this, "USUARIO"};  // the login, in its exact case
  String<4> GRUPO{this, "GRUPO"};

  Key LLAVE{this, "KPWUSRLLAVE", {&USUARIO}, Key::Identity};
};

/// What a group, or a single user, may do in a procedure.
struct RightsTable : Table {
  // One layout serves two tables: openSuiteDatabase builds it as KPWDGR with the holder column
  // GRUPO, and as KPWDUS with USUARIO. Members are built in the order of their declaration, so
  // LLAVE, declared last, finds the fields that it points to already built.
  RightsTable(std::string_view label, std::string_view title, std::string_view holder, std::string_view keyName)
      : Table(label, title),
        HOLDER{this, holder},
        LLAVE{this, keyName, {&APLICACION, &HOLDER, &PROCESO}, Key::Identity} {}

  String<12> APLICACION{this, "APLICACION"};
  // As wide as UsersTable.USUARIO, since in KPWDUS it holds a whole login.
  CString<64> HOLDER;
  String<25> PROCESO{this, "PROCESO"};
  Byte EJECUTAR{this, "EJECUTAR"};
  Byte A_ADI{this, "A_ADI"};
  Byte A_MOD{this, "A_MOD"};
  Byte A_BOR{this, "A_BOR"};
  Byte A_VERONLY{this, "A_VERONLY"};

  Key LLAVE;
};

struct ControlSettingsTable : Table {
  ControlSettingsTable() : Table("KPWSCC", "Seguridad de Controles") {}

  String<12> APLICACION{this, "APLICACION"};
  String<25> PROCESO{this, "PROCESO"};
  String<4> GRUPO{this, "GRUPO"};
  String<41> NOMBRECONTROL{this, "NOMBRECONTROL"};
  Byte AJUSTE{this, "AJUSTE"};  // a ControlSetting

  Key LLAVE{this, "KPWSCCLLAVE", {&APLICACION, &PROCESO, &GRUPO, &NOMBRECONTROL}, Key::Identity};
};

// The key is the table's name alone: these switches depend on neither the application nor the
// group.
struct TableSwitchesTable : Table {
  TableSwitchesTable() : Table("KPWSFL", "Seguridad de Tablas") {}

  String<41> ARCHIVO{this, "ARCHIVO"};
  Byte APLICAR{this, "APLICAR"};
  Byte PORGRUPO{this, "PORGRUPO"};
  Byte CERRADO{this, "CERRADO"};

  Key LLAVE{this, "KPWSFLLLAVE", {&ARCHIVO}, Key::Identity};
};

struct FieldSettingsTable : Table {
  FieldSettingsTable() : Table("KPWSFC", "Seguridad de Campos") {}

  String<41> ARCHIVO{this, "ARCHIVO"};
  String<4> GRUPO{this, "GRUPO"};
  String<41> NOMBRECAMPO{this, "NOMBRECAMPO"};
  String<20> TEXTO{this, "TEXTO"};
  Byte NOCAPTURA{this, "NOCAPTURA"};
  Byte NOREQUERIDO{this, "NOREQUERIDO"};
  Byte REQUERIDO{this, "REQUERIDO"};
  Byte NOVISIBLE{this, "NOVISIBLE"};
  Byte NOMODIFICA{this, "NOMODIFICA"};

  Key LLAVE{this, "KPWSFCLLAVE", {&ARCHIVO, &GRUPO, &NOMBRECAMPO}, Key::Identity};
};

}  // namespace qarn1
