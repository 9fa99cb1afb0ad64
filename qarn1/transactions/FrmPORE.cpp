#include "qarn1/frame/Frame.h"
#include "qarn1/frame/StructureLookUp.h"
#include "qarn1/transactions/StructureLevels.h"
#include "qarn1/transactions/Windows.h"
#include "suite/business/FNSQLFMT.h"

namespace qarn1 {
namespace {

constexpr int kPriorityStep = 5;
constexpr int kHighestPriority = 9999;

/// The priority of the route's line that sorts last as a text; 0 without lines. It reads through the PORE buffer.
std::int64_t lastPriority() {
  const std::string sql = "SELECT * FROM PORE  WHERE  PORE.COMPANIA = " + FNSQLFMT(GLO.CIAUSR) +
                          " AND  PORE.BODEGA = " + FNSQLFMT(GLO.BODEGA) +
                          " AND  PORE.PROCESO = " + FNSQLFMT(PORC.PROCESO) + " ORDER BY PORE.PRIORIDAD";
  if (Access(PORE).sendSql(sql) != Level::Benign) STOP(ERROR() + "  " + FILEERRORMSG());
  std::int64_t last = 0;
  while (Access(PORE).Next() == Level::Benign) last = PORE.PRIORIDAD.integer();
  return last;
}

void primeLine() {
  const std::int64_t last = lastPriority();
  PORE.clear();
  primeScope(PORE);
  PORE.PROCESO = PORC.PROCESO;
  if (last > kHighestPriority - kPriorityStep) return;  // there is no next one: the user has to find a gap
  PORE.PRIORIDAD = Picture("@n04").format(last == 0 ? 1 : last + kPriorityStep);
}

/// It enables nothing, so that what control security has taken away stays so.
void offerLevel(UpdateForm& form, StructureLevel& level) {
  const std::string entry = "?" + level.code.name();
  if (!level.isInUse()) {
    for (const std::string& name : {entry, entry + ":PROMPT", std::string(level.button)}) form[name].disable();
    return;
  }
  // A line may keep a code that the structure does not have yet.
  lookInStructure(form.lookUp(level.code, level.button).lenient(), level.index, level.perCompany);
  form.onAccepted(entry, [&level] { ShowStructureLevel(level); });
  form.onAccepted(level.button, [&level] { ShowStructureLevel(level); });
}

}  // namespace

void FrmPORE() {
  StructureLevels levels;
  UpdateForm form("FrmPORE", Qarn1009(levels), PORE, titled("Registro de Rutas de Distribucion por Estructura"));
  form.help(
      "Un paso de la ruta: la prioridad lo ordena, y los demás datos dicen a qué parte de la organización se aplica. "
      "Solo están disponibles los niveles que usa la compañía. Tab los recorre fila por fila, de izquierda a "
      "derecha, en el orden de la lista de líneas.");
  form.withoutFieldSecurity();
  form.onPrimeFields(primeLine);
  // Past the highest priority none is primed, and a blank one would stand in the way of the next line.
  form.onCompleted([&] {
    if (!PORE.PRIORIDAD.isBlank()) return;
    message("Escriba la prioridad de la línea", "Revise");
    form.refuse("?PORE:PRIORIDAD");
  });
  form.onAsk([&] {
    SetupStructureLevels(levels);
    for (StructureLevel& level : levels) offerLevel(form, level);
  });
  form.Run();
}

}  // namespace qarn1
