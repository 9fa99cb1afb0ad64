#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stored security settings of the application in KPW:APLICACION. Every function throws DatabaseError.

namespace qarn1 {

/// The group of whoever creates the database. It may run every procedure, and define security.
inline constexpr std::string_view kAdministrators = "ADM";
/// The groups that may write every table but the security ones, and that may only look.
inline constexpr std::string_view kOperators = "OPER";
inline constexpr std::string_view kReaders = "CONS";
/// In place of a label: every procedure for which the group has no rights of its own. It never covers the next one.
inline constexpr std::string_view kEveryProcedure = "*";
/// The label of the right to define security.
inline constexpr std::string_view kSecurityDefinition = "KPW045";

/// What may be done in a procedure. Where a right is optional, none means that the procedure may not be run at all.
struct Rights {
  bool add = false;
  bool change = false;
  bool remove = false;
  bool viewOnly = false;

  bool operator==(const Rights&) const = default;
};

/// The signed-in user's own rights for every procedure. They go before those of the group, administrator or not.
void setUserRights(std::optional<Rights> rights);
/// Rights that this process alone gives the signed-in user, in place of its stored ones, until none are given. They
/// are written nowhere, and end with the process. Like stored ones for every procedure, they never grant the right
/// to define security.
void lendUserRights(std::optional<Rights> rights);

std::optional<Rights> groupRights(std::string_view group, std::string_view label);
void setGroupRights(std::string_view group, std::string_view label, std::optional<Rights> rights);

enum class ControlSetting { Free, Disabled, Hidden, DisabledOnChange };

ControlSetting controlSetting(std::string_view group, std::string_view label, std::string_view control);
void setControlSetting(std::string_view group, std::string_view label, std::string_view control,
                       ControlSetting setting);

/// How field security treats the form of a table, for all users.
struct TableSwitches {
  bool applies = false;  ///< The settings of its fields are in force.
  bool byGroup = false;  ///< Each group has its own; otherwise those of the blank group serve all.
  bool closed = false;   ///< The form does not open.

  bool operator==(const TableSwitches&) const = default;
};

TableSwitches tableSwitches(std::string_view table);
void setTableSwitches(std::string_view table, TableSwitches switches);

struct FieldSetting {
  std::string prompt = {};  ///< At most 20 characters; blank keeps the form's own.
  bool disabled = false;
  bool notRequired = false;
  bool required = false;
  bool hidden = false;
  bool disabledOnChange = false;

  bool operator==(const FieldSetting&) const = default;
};

FieldSetting fieldSetting(std::string_view group, std::string_view table, std::string_view control);
void setFieldSetting(std::string_view group, std::string_view table, std::string_view control,
                     const FieldSetting& setting);

}  // namespace qarn1
