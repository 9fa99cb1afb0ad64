/*
 * Sets up the session that the windows work in: it opens the database, signs in, and fills the
 * globals for company, site, warehouse and period. The order matters, because each query needs the
 * open connection and the warehouse queries filter by the company in GLO.CIAUSR. Workplace carries
 * the same facts as display text, while the globals remain what the current warehouse is read
 * from.
 */
#include "host/Workplace.h"

#include <fmt/format.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

#include "host/demo/Demonstration.h"
#include "platform/classes/Request.h"
#include "platform/database/Database.h"
#include "platform/database/Driver.h"
#include "platform/values/Calendar.h"
#include "platform/window/Message.h"
#include "qarn1/Qarn1.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Session.h"

namespace qarn1::host {
namespace {

constexpr std::string_view kSite = "1";
constexpr std::string_view kDemonstrationWarehouse = "01";

/// If the directory cannot be made, whoever opens the file finds out.
std::string ownFile(QStandardPaths::StandardLocation location, const QString& name) {
  const QDir directory(QStandardPaths::writableLocation(location) + "/qarn1");
  directory.mkpath(".");
  return directory.filePath(name).toStdString();
}

// Needs an open connection, since for PostgreSQL it asks the server for the database's name and so
// shows no part of the address. For a file only the last part of the path is shown:
// "/datos/planta.db" becomes "planta.db".
std::string describeDatabase(const std::optional<std::string>& address) {
  if (!address) return "Demostración";
  if (address->starts_with("postgresql://") || address->starts_with("postgres://")) {
    return connection().query("SELECT CAST(current_database() AS TEXT)")[0][0].text() + " (PostgreSQL)";
  }
  return QFileInfo(QString::fromStdString(*address)).fileName().toStdString();
}

/// Answers how the database is shown.
std::string openChosenDatabase(const std::optional<std::string>& address) {
  if (!address) {
    // Filled in the transaction that makes its tables, so it is either whole or still empty.
    openSuiteDatabase(ownFile(QStandardPaths::GenericDataLocation, "demostracion.db"), fillDemonstration);
  } else {
    openSuiteDatabase(*address);
  }
  const std::string shown = describeDatabase(address);
  return connection().driver().isReadOnly() ? shown + ", solo para consultar" : shown;
}

// The column list becomes part of the statement, so pass only literals; company and code are bound
// as parameters. None means that the current company has no such warehouse.
std::optional<Row> warehouseRow(std::string_view columns, std::string_view code) {
  const std::vector<Row> rows = connection().query(
      fmt::format("SELECT {} FROM BDG WHERE COMPANIA = ? AND BODEGA = ?", columns), {GLO.CIAUSR, code});
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

void enterWarehouse(std::string_view code) {
  // An unregistered code is not an error. Row(2) supplies two blank values, so "07" without a row
  // gives BODEGA "07", a blank TIPO_COSTO and, through the fallback below, MBODEGA "07".
  const Row row = warehouseRow("TIPO_COSTO, MBODEGA", code).value_or(Row(2));
  GLO.BODEGA = code;
  GLO.TIPO_COSTO = row[0];
  GLO.MBODEGA = row[1].isBlank() ? code : row[1];
}

// An unknown company is accepted too, with an empty name. It must run before any warehouse is
// looked up, as it sets GLO.CIAUSR.
void enterCompany(const std::string& code) {
  const std::vector<Row> rows = connection().query("SELECT RAZONSOCIAL FROM EPR WHERE COMPANIA = ?", {code});
  GLO.CIAUSR = code;
  GLO.EMPRESA = rows.empty() ? Value() : rows[0][0];
  KPW.COMPANIA = GLO.EMPRESA;
  GLO.IDSEDE = kSite;
}

bool companyHasWarehouses() {
  return !connection().query("SELECT 1 FROM BDG WHERE COMPANIA = ? LIMIT 1", {GLO.CIAUSR}).empty();
}

std::string codeAndName(const std::string& code, const std::string& name) {
  return name.empty() ? code : code + " · " + name;
}

}  // namespace

Workplace enterWorkplace(const Options& options) {
  const std::string database = openChosenDatabase(options.database);
  signIn();
  enterCompany(options.company);
  // A warehouse from the command line wins, registered or not. The demonstration falls back on its
  // own only while that row still exists. Otherwise none is entered here, and the user has to
  // choose.
  if (!options.warehouse.empty()) {
    enterWarehouse(options.warehouse);
  } else if (!options.database && warehouseRow("BODEGA", kDemonstrationWarehouse)) {
    enterWarehouse(kDemonstrationWarehouse);
  }
  // The date is read once, so that year and month belong to the same day. The month takes two
  // digits: 3 becomes "03".
  const int date = today();
  GLO.ANO = yearOf(date);
  GLO.MES = fmt::format("{:02}", monthOf(date));

  // These are copies made at entry. After a change of warehouse, describeWarehouse() gives the new
  // text.
  return {.company = codeAndName(GLO.CIAUSR.text(), GLO.EMPRESA.text()),
          .warehouse = describeWarehouse(),
          .period = GLO.MES.text() + "/" + GLO.ANO.text(),
          .user = fmt::format("{} ({})", KPW.USUARIO.text(), KPW.GRUPO.text()),
          .database = database,
          .readOnly = connection().driver().isReadOnly()};
}

std::string describeWarehouse() {
  std::string code = GLO.BODEGA.text();
  if (code.empty()) return "Sin elegir";
  try {
    const std::optional<Row> row = warehouseRow("DESCRIPCION", code);
    return row ? codeAndName(code, row->front().text()) : code + " (no registrada)";
  } catch (const DatabaseError&) {
    return code;  // the windows tell of the failure, and the code is what matters
  }
}

void chooseWarehouse() {
  if (!companyHasWarehouses()) {
    message("La compañía aún no tiene bodegas. Registre la primera con «Insertar».", "Bodega");
    call(BrwBDG);
    // The user may have closed BrwBDG without registering anything, so the question is asked
    // again; with still nothing to choose from, the current warehouse stays as it was.
    if (!companyHasWarehouses()) return;
  }
  call(WinSlcBDG);
}

// Asking for the path also creates its directory if need be, but not the file.
std::string settingsPath() { return ownFile(QStandardPaths::GenericConfigLocation, "Qarn1.INI"); }

}  // namespace qarn1::host
