#pragma once

#include <string_view>

#include "platform/values/Text.h"
#include "qarn1/Qarn1.h"

// The library's procedures, for a host that offers them by label and for whatever works them by label. Every host
// and tool reads this one table, so that none opens what is no window, such as KILL.
namespace qarn1 {

/// What a procedure has to do with the current warehouse.
enum class Warehouse {
  Needed,     ///< its windows show the current warehouse's rows
  NotNeeded,  ///< they show the company's, or nobody's
  Chosen,     ///< it chooses the warehouse
};

struct ProcedureEntry {
  std::string_view label;
  /// Null for one that only its caller opens: it takes arguments, or it is not exported.
  void (*open)() = nullptr;
  Warehouse warehouse = Warehouse::Needed;
};

/// Every procedure of the library, by subsystem.
inline constexpr ProcedureEntry kProcedures[] = {
    // Warehouses, inventory periods and groupings
    {"BrwBDG", BrwBDG, Warehouse::NotNeeded},
    {"FrmBDG", FrmBDG, Warehouse::Needed},
    {"SlcBDG", SlcBDG, Warehouse::Needed},
    {"WinSlcBDG", WinSlcBDG, Warehouse::Chosen},
    {"WinDupaBDG", WinDupaBDG, Warehouse::Needed},
    {"BrwCAI", BrwCAI, Warehouse::Needed},
    {"FrmCAI", FrmCAI, Warehouse::Needed},
    {"SlcCAIa", SlcCAIa, Warehouse::Needed},
    {"SlcCAIc", SlcCAIc, Warehouse::Needed},
    {"SlcCAIg", SlcCAIg, Warehouse::Needed},
    {"BrwAAT", BrwAAT, Warehouse::Needed},
    {"FrmAAT", FrmAAT, Warehouse::Needed},
    {"FrmAAI", FrmAAI, Warehouse::Needed},
    {"SlcAATg", SlcAATg, Warehouse::Needed},
    {"BrwVSS", BrwVSS, Warehouse::Needed},
    {"FrmVSS", FrmVSS, Warehouse::Needed},
    // Item catalogues
    {"BrwUNI", BrwUNI, Warehouse::Needed},
    {"FrmUNI", FrmUNI, Warehouse::Needed},
    {"FrmUNC", FrmUNC, Warehouse::Needed},
    {"BrwUNC", BrwUNC, Warehouse::Needed},
    {"BrwUNCf", BrwUNCf, Warehouse::Needed},
    {"BrwGSI", BrwGSI, Warehouse::Needed},
    {"FrmGSI", FrmGSI, Warehouse::Needed},
    {"BrwFFO", BrwFFO, Warehouse::Needed},
    {"FrmFFO", FrmFFO, Warehouse::Needed},
    {"BrwETN", BrwETN, Warehouse::Needed},
    {"FrmETN", FrmETN, Warehouse::Needed},
    {"BrwUEP", BrwUEP, Warehouse::Needed},
    {"FrmUEP", FrmUEP, Warehouse::Needed},
    {"BrwDES", BrwDES, Warehouse::Needed},
    {"FrmDES", FrmDES, Warehouse::Needed},
    {"BrwRDC", BrwRDC, Warehouse::Needed},
    {"FrmRDC", FrmRDC, Warehouse::Needed},
    // Item master
    {"BrwART", BrwART, Warehouse::Needed},
    {"FrmART", FrmART, Warehouse::Needed},
    {"BrwARTFLA", BrwARTFLA, Warehouse::Needed},
    {"FrmARTFLA", FrmARTFLA, Warehouse::Needed},
    {"SlcART", SlcART, Warehouse::Needed},
    {"WinDatART", WinDatART, Warehouse::Needed},
    {"SlcARTf", SlcARTf, Warehouse::Needed},
    {"WinZoonFoto", WinZoonFoto, Warehouse::Needed},
    {"WinRegCOI", WinRegCOI, Warehouse::Needed},
    {"wincla", wincla, Warehouse::Needed},
    {"FrmQCL", FrmQCL, Warehouse::Needed},
    // Third parties, employees and supply groups
    {"SlcPROcatg", SlcPROcatg, Warehouse::NotNeeded},
    {"SlcPRO", SlcPRO, Warehouse::NotNeeded},
    {"SlcPROEpr", SlcPROEpr, Warehouse::NotNeeded},
    {"SlcPROT", SlcPROT, Warehouse::NotNeeded},
    {"SlcFUNcatg", SlcFUNcatg, Warehouse::NotNeeded},
    {"SlcFUN", SlcFUN, Warehouse::NotNeeded},
    {"winCatgFUN", winCatgFUN, Warehouse::Needed},
    {"BrwFUN", BrwFUN, Warehouse::NotNeeded},
    {"FrmFUN", FrmFUN, Warehouse::Needed},
    {"BrwCLA", BrwCLA, Warehouse::NotNeeded},
    {"FrmCLA", FrmCLA, Warehouse::Needed},
    {"BrwDCT", BrwDCT, Warehouse::NotNeeded},
    {"FrmDCT", FrmDCT, Warehouse::Needed},
    {"BrwGSA", BrwGSA, Warehouse::Needed},
    {"FrmGSA", FrmGSA, Warehouse::Needed},
    {"BrwGSAGSAP", BrwGSAGSAP, Warehouse::Needed},
    {"FrmGSAGSAP", FrmGSAGSAP, Warehouse::Needed},
    {"BrwPCU", BrwPCU, Warehouse::NotNeeded},
    {"FrmPCU", FrmPCU, Warehouse::Needed},
    {"BrwSCE", BrwSCE, Warehouse::NotNeeded},
    {"FrmSCE", FrmSCE, Warehouse::Needed},
    // Lots and stock balances
    {"SlcARTSAI", SlcARTSAI, Warehouse::Needed},
    {"SlcARTSAIg", SlcARTSAIg, Warehouse::Needed},
    {"SlcARTSAIL", SlcARTSAIL, Warehouse::Needed},
    {"BrwLIV", BrwLIV, Warehouse::Needed},
    {"FrmLIV", FrmLIV, Warehouse::Needed},
    {"FrmLIVFLA", FrmLIVFLA, Warehouse::Needed},
    {"FrmARTL", FrmARTL, Warehouse::Needed},
    {"BrwARTL", BrwARTL, Warehouse::Needed},
    {"BrwARTLFLA", BrwARTLFLA, Warehouse::Needed},
    {"BrwARTLLIV", BrwARTLLIV, Warehouse::Needed},
    {"FrmLIVARTL", FrmLIVARTL, Warehouse::Needed},
    // Costing formulations
    {"BrwPOCO", BrwPOCO, Warehouse::Needed},
    {"FrmPOCO", FrmPOCO, Warehouse::Needed},
    {"FrmPOCI", FrmPOCI, Warehouse::Needed},
    {"SlcA_ART", SlcA_ART, Warehouse::Needed},
    {"SlcA_POCO", SlcA_POCO, Warehouse::Needed},
    {"WinTreePOCO", WinTreePOCO, Warehouse::Needed},
    {"WinTreePOCOs", WinTreePOCOs, Warehouse::Needed},
    {"SlcPOCO", SlcPOCO, Warehouse::Needed},
    {"RptPOCI", nullptr, Warehouse::Needed},
    // Transaction types and distribution routes
    {"FrmTRA", FrmTRA, Warehouse::Needed},
    {"SlcTRA", SlcTRA, Warehouse::NotNeeded},
    {"BrwTRA", BrwTRA, Warehouse::NotNeeded},
    {"WinDatTRA", WinDatTRA, Warehouse::NotNeeded},
    {"BrwTRR", BrwTRR, Warehouse::Needed},
    {"FrmTRR", FrmTRR, Warehouse::Needed},
    {"BrwPORC", BrwPORC, Warehouse::Needed},
    {"FromPORC", FromPORC, Warehouse::Needed},
    {"FrmPORE", FrmPORE, Warehouse::Needed},
    {"FrmPORP", FrmPORP, Warehouse::Needed},
    {"BrwPORA", BrwPORA, Warehouse::Needed},
    {"FrmPORA", FrmPORA, Warehouse::Needed},
    {"SlcPORC", SlcPORC, Warehouse::Needed},
    {"SlcARTPORC", SlcARTPORC, Warehouse::Needed},
    // User-defined variables
    {"BrwVGSDTRA", nullptr, Warehouse::Needed},
    {"FrmVGSDTRA", FrmVGSDTRA, Warehouse::Needed},
    {"BrwVGSDART", BrwVGSDART, Warehouse::Needed},
    {"FrmVGSDART", FrmVGSDART, Warehouse::Needed},
    {"BrwVGSDPRO", BrwVGSDPRO, Warehouse::NotNeeded},
    {"FrmVGSDPRO", FrmVGSDPRO, Warehouse::Needed},
    // Price lists, currencies and discounts
    {"BrwLIP", BrwLIP, Warehouse::Needed},
    {"FrmLIP", FrmLIP, Warehouse::Needed},
    {"BrwMND", BrwMND, Warehouse::NotNeeded},
    {"FrmMND", FrmMND, Warehouse::Needed},
    {"BrwRLP", BrwRLP, Warehouse::Needed},
    {"FrmRLP", FrmRLP, Warehouse::Needed},
    {"WinChgRLP", WinChgRLP, Warehouse::Needed},
    {"BrwDSC", BrwDSC, Warehouse::NotNeeded},
    {"FrmDSC", FrmDSC, Warehouse::Needed},
};

/// The procedure of that label, in any case; null when the library has none.
inline const ProcedureEntry* findProcedure(std::string_view label) {
  for (const ProcedureEntry& procedure : kProcedures) {
    if (equalsIgnoringCase(procedure.label, label)) return &procedure;
  }
  return nullptr;
}

}  // namespace qarn1
