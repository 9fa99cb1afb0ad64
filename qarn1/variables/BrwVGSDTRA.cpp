/*
 * Runs the shared variable list for the transaction type in TRA, filtered to the use
 * "Transacciones".
 */
#include "qarn1/variables/BrwVGSDTRA.h"

#include "qarn1/Qarn1.h"
#include "qarn1/variables/Variables.h"
#include "qarn1/variables/Windows.h"
#include "suite/dictionary/Transactions.h"

namespace qarn1 {

void BrwVGSDTRA() { browseVariables("BrwVGSDTRA", Qarn1014, "Transacciones", TRA.TRANS, FrmVGSDTRA); }

}  // namespace qarn1
