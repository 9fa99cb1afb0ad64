/*
 * Works out which structure levels the company uses and describes the codes that a route line has
 * in them. SetupStructureLevels matches the company's TRC rows to the levels and completes those
 * that match; ShowStructureLevel then refreshes one description whenever its code changes. The
 * levels refer to the fields of PORE itself, so they follow the line in that buffer. Both
 * functions leave GLO.INDICE changed.
 */
#include "qarn1/transactions/StructureLevels.h"

#include <algorithm>

#include "platform/database/View.h"
#include "platform/window/Message.h"
#include "platform/window/Screen.h"
#include "qarn1/frame/Scope.h"
#include "suite/business/FNSQLFMT.h"
#include "suite/business/VERDTR.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Structure.h"
#include "suite/dictionary/Transactions.h"

namespace qarn1 {
namespace {

using Description = CString<36>;

// GLO.INDICE must already name the element; ShowStructureLevel sets it just before.
Value LookupDTS(const Field& code) {
  fetchInScope(DTS.DTSLLAVE, {GLO.INDICE, code});
  return DTS.DESCRIPCION;
}

Value LookupDTX(const Field& code) {
  fetchInScope(DTX.DTXLLAVE, {GLO.INDICE, code});
  return DTX.DESCRIPCION;
}

/// Values are kept under the element's own spelling; other programs may have kept them under the company's instead.
std::string spellingOfValues(const std::string& own, const std::string& companys, bool perCompany) {
  // With a single spelling there is nothing to choose, and the queries are spared.
  if (own == companys) return own;
  const auto hasValues = [perCompany](const std::string& index) {
    if (!perCompany) {
      View values(DTS);
      values.setRange({{&DTS.INDICE, Value(index)}});
      return !values.first(1).empty();
    }
    // Here only the current company's values count, so another company's do not decide the
    // spelling.
    View values(DTX);
    values.setRange({{&DTX.INDICE, Value(index)}, {&DTX.COMPANIA, Value(GLO.CIAUSR.text())}});
    return !values.first(1).empty();
  };
  // The company's spelling wins only when it alone has values: with none under "Area" and some
  // under "AREA", the answer is "AREA". With values under both, or under neither, the element's
  // own stays.
  return !hasValues(own) && hasValues(companys) ? companys : own;
}

}  // namespace

StructureLevels::StructureLevels()
    : levels_{{
          {"Ubicacion", PORE.UBICACION, "Ubicación :", "@s16", "?Button4", Description("LOC:DSCUBICACION")},
          {"Area", PORE.AREA, "Área :", "@s20", "?Button15", Description("LOC:DSCAREA")},
          {"Ccosto", PORE.CCOSTO, "Centro de Costo :", "@s20", "?Button13", Description("LOC:DSCCCOSTO")},
          {"Depto", PORE.DPTO, "Departamento :", "@s20", "?Button8", Description("LOC:DSCDPTO")},
          {"Grupo", PORE.GRUPO, "Grupo :", "@s20", "?Button21", Description("LOC:DSCGRUPO")},
          {"SubGrupo", PORE.SUBGRUPO, "Subgrupo :", "@s20", "?Button22", Description("LOC:DSCSUBGRUPO")},
          {"Proyecto", PORE.PROYECTO, "Proyecto :", "@s20", "?Button7", Description("LOC:DSCPROYECTO")},
          {"Seccion", PORE.SECCION, "Sección :", "@s20", "?Button11", Description("LOC:DSCSECCION")},
          {"Sucursal", PORE.SUCURSAL, "Sucursal :", "@s20", "?Button12", Description("LOC:DSCSUCURSAL")},
      }} {}

// Compares addresses, not contents, so the argument must be the very PORE field of one of the
// levels; a copy of it would match none.
StructureLevel& StructureLevels::of(const Field& code) {
  return *std::ranges::find(levels_, &code, [](const StructureLevel& level) { return &level.code; });
}

void SetupStructureLevels(StructureLevels& levels) {
  const std::string sql = "SELECT * FROM TRC  WHERE  TRC.COMPANIA = " + FNSQLFMT(GLO.CIAUSR) + " ORDER BY TRC.INDICE";
  if (Access(TRC).sendSql(sql) != Level::Benign) {
    // The clipboard gets the failed statement before STOP shows the error, provided there is a
    // screen.
    if (screen()) screen()->setClipboard(sql);
    return STOP(ERROR() + " " + FILEERRORMSG() + " " + sql);
  }
  while (Access(TRC).Next() == Level::Benign) {
    const std::string index = TRC.INDICE.text();
    GLO.INDICE = index;
    const std::string element = VERDTR(index);
    // An element without a spelling of its own is passed over, and its level stays as it was.
    if (element.empty()) continue;
    for (StructureLevel& level : levels) {
      // Case is ignored, so "AREA" in TRC matches the level "Area".
      if (!equalsIgnoringCase(level.word, index)) continue;
      // Relies on DTR holding this element's row once VERDTR has run, so the call has to come
      // first.
      level.perCompany = !DTR.PORCOMPANIA.isBlank();
      level.index = spellingOfValues(element, index, level.perCompany);
      ShowStructureLevel(level);
    }
  }
}

void ShowStructureLevel(StructureLevel& level) {
  GLO.INDICE = level.index;
  // A blank code clears the description, or the previous code's would remain on show.
  if (level.code.isBlank()) return level.description.clear();
  level.description = level.perCompany ? LookupDTX(level.code) : LookupDTS(level.code);
}

}  // namespace qarn1
