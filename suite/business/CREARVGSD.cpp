/*
 * Checks the owner, counts the variables defined for its kind in VGS, and then adds the missing
 * rows to VGSD with one statement. Each refusal tells the user why and answers zero, so a caller
 * can treat zero as nothing to show.
 */
#include "suite/business/CREARVGSD.h"

#include <string>

#include "platform/classes/ErrorClass.h"
#include "platform/database/Database.h"
#include "platform/database/Driver.h"
#include "platform/window/Message.h"

namespace qarn1 {

int CREARVGSD(std::string_view kindWord, std::string_view ownerKey) {
  const std::string kind = clip(kindWord);
  const std::string owner = clip(ownerKey);
  if (owner.empty()) {
    message("Seleccione primero el registro cuyas variables desea ver.", "Variables");
    return 0;
  }
  try {
    // The lists know a kind by its word in any case.
    const std::string capitals = upper(kind);
    // COUNT gives one row even when nothing matches, so [0][0] exists.
    const auto defined =
        connection().query("SELECT COUNT(*) FROM VGS WHERE UPPER(RTRIM(USO)) = ?", {capitals})[0][0].integer();
    if (defined == 0) {
      message("No hay variables definidas para " + kind + ".", "Variables");
      return 0;
    }
    // A database opened only to look shows the values that it holds.
    if (connection().driver().isReadOnly()) return static_cast<int>(defined);
    // The kind is stored as the caller spelled it but compared in capitals, so a row under
    // "ARTICULOS" prevents a second under "Articulos". DATO is not set here.
    connection().execute(
        "INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE) SELECT ?, ?, IDVARIABLE FROM VGS "
        "WHERE UPPER(RTRIM(USO)) = ? AND IDVARIABLE NOT IN "
        "(SELECT IDVARIABLE FROM VGSD WHERE IDENTIFICADOR = ? AND UPPER(RTRIM(VGSD.USO)) = ?) ON CONFLICT DO NOTHING",
        {kind, owner, capitals, owner, capitals});
    // Counts definitions, not insertions: with 5 defined and 3 already held, 2 rows are added and
    // the answer is 5.
    return static_cast<int>(defined);
  } catch (const DatabaseError& error) {
    reportError(error.what());
    return 0;
  }
}

}  // namespace qarn1
