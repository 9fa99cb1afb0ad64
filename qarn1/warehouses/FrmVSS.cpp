#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/Windows.h"
#include "suite/dictionary/Suite.h"
#include "suite/dictionary/Transactions.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {

void FrmVSS() {
  // The mode texts speak of periods; they are kept as users know them.
  UpdateForm form("FrmVSS", Qarn1095(), VSS, {"Nuevo Período", "Cambiando de Período"});
  form.help(
      "Las transacciones y el comprobante que usan las solicitudes de salida de una bodega. La transacción de "
      "inventarios debería ser de tipo Salida: si no lo es se avisa, pero se puede guardar.");
  form.securedUnder("");
  form.onPrimeFields([] { VSS.BODEGA = GLO.BODEGA; });
  form.leavesUntouchedBoxesBlank();

  form.lookUp(VSS.BODEGA, "?CallLookup").in(BDG.BDGLLAVE, BDG.BODEGA).pickWith(BrwBDG);
  form.lookUp(VSS.TRANS).in(TRA.TRALLAVE, TRA.TRANS).pickWith(BrwTRA);
  form.lookUp(VSS.TRANSDEV, "?CallLookup:4").in(TRA.TRALLAVE, TRA.TRANS).pickWith(BrwTRA);
  form.lookUp(VSS.COMPROBANTE, "?CallLookup:3").in(CBT.CBTLLAVE, CBT.CODIGO).pickWith(BRWCBT);

  // It judges whatever row the look-up left in the buffer, and blocks nothing.
  const auto warnUnlessExit = [] {
    if (TRA.TIPO != "02") message("Transaccion debe ser tipo Salida", "Verifique");
  };
  form.onAccepted("?VSS:TRANS", warnUnlessExit);
  // Not the look-up's own button, which puts the buffer back when nothing is picked and would leave no type to judge.
  form.onAccepted("?CallLookup:2", [&] {
    TRA.COMPANIA = GLO.CIAUSR;
    TRA.TRANS = VSS.TRANS;
    if (form.Run(BrwTRA, Request::Select) == Response::Completed) VSS.TRANS = TRA.TRANS;
    warnUnlessExit();
  });
  form.Run();
}

}  // namespace qarn1
