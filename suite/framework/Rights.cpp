/*
 * Reads and writes who may run a procedure and how its controls and fields behave, all kept in
 * database tables. Each kind of setting is described by a Place, from which read, erase and write
 * build their SQL, and the public functions convert between those rows and the types of Rights.h.
 * O_VERIFI decides for a user from lent rights, the user's own rows and those of the group, and
 * publishes the result in the KPW globals. The LEER functions give settings as texts of fixed
 * layout.
 */
#include "suite/framework/Rights.h"

#include <fmt/format.h>

#include <mutex>

#include "platform/database/Database.h"
#include "platform/database/Driver.h"
#include "platform/values/Text.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Security.h"

namespace qarn1 {
namespace {

// Used both to cut the prompt when it is stored and to pad it in LEERSFC, so the digits there keep
// their positions.
constexpr int kPromptWidth = 20;
constexpr int kTableLabelWidth = 18;

/// The rows of one table that a setting is kept in. Names match in any case, since administrators also write them
/// by hand; the holder of a right matches exactly.
struct Place {
  // The marks in `condition` must follow the order of `keyColumns`, because the same key fills
  // both. `columns` sets the order of the values that write takes and read returns.
  std::string_view table;
  std::string_view keyColumns;
  std::string_view condition;
  std::string_view columns;
};

constexpr std::string_view kRightsColumns = "EJECUTAR, A_ADI, A_MOD, A_BOR, A_VERONLY";
constexpr Place kGroupRights{"KPWDGR", "APLICACION, GRUPO, PROCESO",
                             "APLICACION = ? AND GRUPO = ? AND UPPER(PROCESO) = UPPER(?)", kRightsColumns};
constexpr Place kUserRights{"KPWDUS", "APLICACION, USUARIO, PROCESO",
                            "APLICACION = ? AND USUARIO = ? AND UPPER(PROCESO) = UPPER(?)", kRightsColumns};
constexpr Place kControls{
    "KPWSCC", "APLICACION, GRUPO, PROCESO, NOMBRECONTROL",
    "APLICACION = ? AND GRUPO = ? AND UPPER(PROCESO) = UPPER(?) AND UPPER(NOMBRECONTROL) = UPPER(?)", "AJUSTE"};
constexpr Place kSwitches{"KPWSFL", "ARCHIVO", "UPPER(ARCHIVO) = UPPER(?)", "APLICAR, PORGRUPO, CERRADO"};
// fieldSetting and setFieldSetting go by these positions, so a column moved here has to move in
// both.
constexpr Place kFields{"KPWSFC", "GRUPO, ARCHIVO, NOMBRECAMPO",
                        "GRUPO = ? AND UPPER(ARCHIVO) = UPPER(?) AND UPPER(NOMBRECAMPO) = UPPER(?)",
                        "TEXTO, NOCAPTURA, NOREQUERIDO, REQUERIDO, NOVISIBLE, NOMODIFICA"};

using Names = std::vector<std::string_view>;

// Reading, erasing and writing all take their key from here, so they look for a name in the same
// clipped form.
Row parametersOf(const Names& key) {
  Row parameters;
  for (std::string_view name : key) parameters.emplace_back(clip(name));
  return parameters;
}

// No row is not an error: the caller chooses what a missing setting means.
std::optional<Row> read(const Place& place, const Names& key) {
  std::vector<Row> rows = connection().query(
      fmt::format("SELECT {} FROM {} WHERE {}", place.columns, place.table, place.condition), parametersOf(key));
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void erase(const Place& place, const Names& key) {
  connection().execute(fmt::format("DELETE FROM {} WHERE {}", place.table, place.condition), parametersOf(key));
}

// Replaces the row by deleting and inserting, which also removes rows whose names differ only in
// case. The transaction joins the two steps, so that a failed insert does not cost the old row.
// The marks count key and values: one key and three values for kSwitches make "?, ?, ?, ?".
void write(const Place& place, const Names& key, const Row& values) {
  Row parameters = parametersOf(key);
  parameters.insert(parameters.end(), values.begin(), values.end());
  const std::vector<char> marks(parameters.size(), '?');

  Transaction transaction;
  erase(place, key);
  connection().execute(fmt::format("INSERT INTO {} ({}, {}) VALUES ({})", place.table, place.keyColumns, place.columns,
                                   fmt::join(marks, ", ")),
                       parameters);
  transaction.commit();
}

bool isOn(const Value& stored) { return stored.integer() != 0; }

// No rights become a row with EJECUTAR at 0, which is a refusal on record and, unlike a missing
// row, stops the search in rightsRow.
Row rowOf(const std::optional<Rights>& rights) {
  const Rights granted = rights.value_or(Rights{});
  return {rights.has_value(), granted.add, granted.change, granted.remove, granted.viewOnly};
}

// A missing row and a row with EJECUTAR at 0 both mean no rights; whatever the other columns of
// such a row hold is ignored.
std::optional<Rights> rightsIn(const std::optional<Row>& found) {
  if (!found || !isOn(found->front())) return std::nullopt;
  const Row& row = *found;
  return Rights{isOn(row[1]), isOn(row[2]), isOn(row[3]), isOn(row[4])};
}

/// The holder's row for the procedure, or else the one for every procedure. That one can refuse the right to define
/// security, but never grant it.
std::optional<Row> rightsRow(const Place& place, std::string_view application, std::string_view holder,
                             std::string_view label) {
  // The holder's own row decides even when it refuses, so a general grant does not override it.
  if (auto own = read(place, {application, holder, label})) return own;
  auto general = read(place, {application, holder, kEveryProcedure});
  // A general grant is passed over as if there were no row, so for a user the search goes on to
  // the group. A general refusal is returned and ends it.
  if (equalsIgnoringCase(label, kSecurityDefinition) && rightsIn(general)) return std::nullopt;
  return general;
}

struct LentRights {
  std::string user;
  Rights rights;
};
// Guards `lent`, which lendUserRights sets and lentTo reads.
std::mutex lentGuard;
std::optional<LentRights> lent;

// The loan is tied to a user's name, so it has no effect for any other user.
std::optional<Rights> lentTo(std::string_view user) {
  const std::scoped_lock lock(lentGuard);
  if (!lent || lent->user != clip(user)) return std::nullopt;
  return lent->rights;
}

std::optional<Rights> rightsOfUser(std::string_view user, std::string_view application, std::string_view label) {
  // A user with no row in KPWUSR has no rights, whatever rows of their own or loan exist. If there
  // are several, the first one returned gives the group.
  const std::vector<Row> groups = connection().query("SELECT GRUPO FROM KPWUSR WHERE USUARIO = ?", {clip(user)});
  if (groups.empty()) return std::nullopt;
  // A loan replaces both the user's and the group's rows. It does not extend to defining security,
  // which is then decided by the group's row alone.
  if (const std::optional<Rights> given = lentTo(user)) {
    if (!equalsIgnoringCase(label, kSecurityDefinition)) return given;
    return rightsIn(rightsRow(kGroupRights, application, groups[0][0].text(), label));
  }
  // A row of the user's settles the matter, refusals included; it is not merged with the group's.
  if (const auto own = rightsRow(kUserRights, application, user, label)) return rightsIn(own);
  return rightsIn(rightsRow(kGroupRights, application, groups[0][0].text(), label));
}

ControlSetting storedSetting(std::string_view application, std::string_view group, std::string_view label,
                             std::string_view control) {
  const auto row = read(kControls, {application, group, label, control});
  if (!row) return ControlSetting::Free;
  const auto number = row->front().integer();
  const bool known = number >= 0 && number <= static_cast<int>(ControlSetting::DisabledOnChange);
  // A number outside the known range, such as 7, is taken as Disabled, so a mistyped row restricts
  // the control instead of freeing it.
  return known ? static_cast<ControlSetting>(number) : ControlSetting::Disabled;
}

}  // namespace

// Deletes all the user's rows in the application before writing the general one, since a row left
// for one procedure would take precedence over it. Passing nullopt writes a refusal, which
// outweighs the group's rights.
void setUserRights(std::optional<Rights> rights) {
  const std::string application = KPW.APLICACION.text();
  const std::string user = KPW.USUARIO.text();
  Transaction transaction;
  connection().execute("DELETE FROM KPWDUS WHERE APLICACION = ? AND USUARIO = ?", {application, user});
  write(kUserRights, {application, user, kEveryProcedure}, rowOf(rights));
  transaction.commit();
}

// Held in memory and never written to the tables. Passing nullopt ends the loan; a new one
// replaces the last.
void lendUserRights(std::optional<Rights> rights) {
  const std::scoped_lock lock(lentGuard);
  lent.reset();
  if (rights) lent = LentRights{clip(KPW.USUARIO.text()), *rights};
}

std::optional<Rights> groupRights(std::string_view group, std::string_view label) {
  return rightsIn(rightsRow(kGroupRights, KPW.APLICACION.text(), group, label));
}

// Always writes a row under the label itself, so from then on the group's general row no longer
// counts for that procedure.
void setGroupRights(std::string_view group, std::string_view label, std::optional<Rights> rights) {
  write(kGroupRights, {KPW.APLICACION.text(), group, label}, rowOf(rights));
}

ControlSetting controlSetting(std::string_view group, std::string_view label, std::string_view control) {
  return storedSetting(KPW.APLICACION.text(), group, label, control);
}

void setControlSetting(std::string_view group, std::string_view label, std::string_view control,
                       ControlSetting setting) {
  const std::string application = KPW.APLICACION.text();
  // Free is stored as no row, which storedSetting reads back as Free. A row kept for it would make
  // LEERSPR answer "1" for a procedure with nothing set.
  if (setting == ControlSetting::Free) {
    erase(kControls, {application, group, label, control});
  } else {
    write(kControls, {application, group, label, control}, {static_cast<int>(setting)});
  }
}

TableSwitches tableSwitches(std::string_view table) {
  const auto row = read(kSwitches, {table});
  if (!row) return {};
  return {isOn((*row)[0]), isOn((*row)[1]), isOn((*row)[2])};
}

void setTableSwitches(std::string_view table, TableSwitches switches) {
  write(kSwitches, {table}, {switches.applies, switches.byGroup, switches.closed});
}

FieldSetting fieldSetting(std::string_view group, std::string_view table, std::string_view control) {
  const auto found = read(kFields, {group, table, control});
  if (!found) return {};
  const Row& row = *found;
  return {row[0].text(), isOn(row[1]), isOn(row[2]), isOn(row[3]), isOn(row[4]), isOn(row[5])};
}

void setFieldSetting(std::string_view group, std::string_view table, std::string_view control,
                     const FieldSetting& setting) {
  // The order is that of kFields' columns, with `hidden` after `required`.
  write(kFields, {group, table, control},
        {clip(firstCharacters(setting.prompt, kPromptWidth)), setting.disabled, setting.notRequired, setting.required,
         setting.hidden, setting.disabledOnChange});
}

// The answer says whether the procedure may be run, and the four globals say what may be done in
// it. True with all four off is possible.
bool O_VERIFI(std::string_view user, std::string_view application, std::string_view label) {
  const auto publish = [](const Rights& rights) {
    KPW.A_ADI = rights.add;
    KPW.A_MOD = rights.change;
    KPW.A_BOR = rights.remove;
    KPW.A_VERONLY = rights.viewOnly;
  };
  publish({});  // so that a failed read leaves none of the last procedure's
  const std::optional<Rights> rights = rightsOfUser(user, application, clip(label));
  // Where the database was opened only to look, every window only looks, whatever the user's group.
  if (rights) publish(connection().driver().isReadOnly() ? Rights{.viewOnly = true} : *rights);
  return rights.has_value();
}

// The switches follow the padded name as digits: with applies and byGroup on and closed off, the
// text ends in "110".
std::string LEERSFL(std::string_view table, int /*reserved*/) {
  const TableSwitches switches = tableSwitches(table);
  return fmt::format("{}{:d}{:d}{:d}", padded(table, kTableLabelWidth), switches.applies, switches.byGroup,
                     switches.closed);
}

// Five digits follow the prompt in the order of the arguments: a field that is required and hidden
// ends in "00110".
std::string LEERSFC(std::string_view table, std::string_view control, std::string_view group) {
  const FieldSetting setting = fieldSetting(group, table, control);
  return fmt::format("{}{:d}{:d}{:d}{:d}{:d}", padded(setting.prompt, kPromptWidth), setting.disabled,
                     setting.notRequired, setting.required, setting.hidden, setting.disabledOnChange);
}

// Tells whether any group has a control setting for the procedure; the group is not part of the
// question.
std::string LEERSPR(std::string_view application, std::string_view label) {
  const std::vector<Row> rows =
      connection().query("SELECT 1 FROM KPWSCC WHERE APLICACION = ? AND UPPER(PROCESO) = UPPER(?) LIMIT 1",
                         {clip(application), clip(label)});
  return rows.empty() ? "0" : "1";
}

// Answers two characters, the second a blank for Hidden and Free. A stored number that is not
// known arrives as Disabled and gives "1D".
std::string LEERSCC(std::string_view application, std::string_view label, std::string_view control,
                    std::string_view group) {
  switch (storedSetting(application, group, label, control)) {
    case ControlSetting::Disabled:
      return "1D";
    case ControlSetting::Hidden:
      return "1 ";
    case ControlSetting::DisabledOnChange:
      return "2D";
    case ControlSetting::Free:
      break;
  }
  return "0 ";
}

}  // namespace qarn1
