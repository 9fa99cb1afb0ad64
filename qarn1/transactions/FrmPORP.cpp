/*
 * Edits one transaction type of a route line. A new record takes its route and priority from the
 * PORC and PORE buffers, so both must be loaded before the form opens, and gets an identifier
 * built from company, site and clock.
 */
#include <fmt/core.h>

#include "platform/values/Calendar.h"
#include "qarn1/frame/Frame.h"
#include "qarn1/transactions/StructureLevels.h"
#include "qarn1/transactions/Windows.h"

namespace qarn1 {
namespace {

// Month and day are padded to two digits, so 3 becomes 03. Within one company, site and day only
// the time sets identifiers apart.
std::string newIdentifier() {
  const int date = today();
  return fmt::format("{}#{}###{}#{:02}#{:02}#{}", GLO.CIAUSR.text(), GLO.IDSEDE.text(), yearOf(date), monthOf(date),
                     dayOf(date), timeOfDay());
}

void showType() { fetchInScope(TRA.TRALLAVE, {PORP.TRANS}); }

}  // namespace

void FrmPORP() {
  StructureLevels levels;
  UpdateForm form("FrmPORP", Qarn1017(levels), PORP, titled("Registro de Transacciones por Proceso"));
  form.help("Un tipo de transacción que se aplica a la línea de la ruta descrita arriba. «...» muestra los que hay.");
  form.withoutFieldSecurity();
  form.onPrimeFields([] {
    primeScope(PORP);
    PORP.PROCESO = PORC.PROCESO;
    PORP.PRIORIDAD = PORE.PRIORIDAD;
    PORP.CNSPORP = newIdentifier();
  });
  // Reads the route and the type again from the record itself, so that the form does not describe
  // whatever those buffers held before.
  form.onAsk([&] {
    fetchInScope(PORC.PORCLLAVE, {PORP.PROCESO});
    showType();
    SetupStructureLevels(levels);
    form.select("?PORP:TRANS");
  });
  // Before the look-up, which may refuse: a blank or unknown code must not keep the last one's description.
  form.onAccepted("?PORP:TRANS", showType);
  form.lookUp(PORP.TRANS, "?CallLookup:2")
      .in(TRA.TRALLAVE, TRA.TRANS, {{TRA.COMPANIA, PORP.COMPANIA}})
      .pickWith(BrwTRA)
      .onFound([] { PORP.COMPANIA = TRA.COMPANIA; });
  form.Run();
}

}  // namespace qarn1
