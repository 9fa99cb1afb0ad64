#pragma once

#include <cstdint>

// Everything that libqarn1 exports. A host opens the database, calls INIT once, calls the procedures from any of its
// threads, and calls KILL. Each procedure opens one window and returns when it closes. It reads GlobalRequest, and
// answers in GlobalResponse and in the calling thread's record buffers.

#define QARN1_EXPORT __attribute__((visibility("default")))

namespace qarn1 {

class ErrorClass;
class INIClass;

extern "C" {

/// Puts the host's error reporter and settings object in force, where it gives them, and starts the sibling
/// libraries. Only the first call does anything, and likewise for KILL.
QARN1_EXPORT void INIT(ErrorClass* errors, INIClass* settings);
QARN1_EXPORT void KILL();

// Warehouses, inventory periods and groupings
QARN1_EXPORT void BrwBDG();
QARN1_EXPORT void FrmBDG();
QARN1_EXPORT void SlcBDG();
QARN1_EXPORT void WinSlcBDG();
QARN1_EXPORT void WinDupaBDG();
QARN1_EXPORT void BrwCAI();
QARN1_EXPORT void FrmCAI();
QARN1_EXPORT void SlcCAIa();
QARN1_EXPORT void SlcCAIc();
QARN1_EXPORT void SlcCAIg();
QARN1_EXPORT void BrwAAT();
QARN1_EXPORT void FrmAAT();
QARN1_EXPORT void FrmAAI();
QARN1_EXPORT void SlcAATg();
QARN1_EXPORT void BrwVSS();
QARN1_EXPORT void FrmVSS();

// Item catalogues
QARN1_EXPORT void BrwUNI();
QARN1_EXPORT void FrmUNI();
QARN1_EXPORT void FrmUNC();
QARN1_EXPORT void BrwUNC();
QARN1_EXPORT void BrwUNCf();
QARN1_EXPORT void BrwGSI();
QARN1_EXPORT void FrmGSI();
QARN1_EXPORT void BrwFFO();
QARN1_EXPORT void FrmFFO();
QARN1_EXPORT void BrwETN();
QARN1_EXPORT void FrmETN();
QARN1_EXPORT void BrwUEP();
QARN1_EXPORT void FrmUEP();
QARN1_EXPORT void BrwDES();
QARN1_EXPORT void FrmDES();
QARN1_EXPORT void BrwRDC();
QARN1_EXPORT void FrmRDC();

// Item master
QARN1_EXPORT void BrwART();
QARN1_EXPORT void FrmART();
QARN1_EXPORT void BrwARTFLA();
QARN1_EXPORT void FrmARTFLA();
QARN1_EXPORT void SlcART();
QARN1_EXPORT void WinDatART();
QARN1_EXPORT void SlcARTf();
QARN1_EXPORT void WinZoonFoto();
QARN1_EXPORT void WinRegCOI();
QARN1_EXPORT void wincla();
QARN1_EXPORT void FrmQCL();

// Third parties, employees and supply groups
QARN1_EXPORT void SlcPROcatg();
QARN1_EXPORT void SlcPRO();
QARN1_EXPORT void SlcPROEpr();
QARN1_EXPORT void SlcPROT();
QARN1_EXPORT void SlcFUNcatg();
QARN1_EXPORT void SlcFUN();
QARN1_EXPORT void winCatgFUN();
QARN1_EXPORT void BrwFUN();
QARN1_EXPORT void FrmFUN();
QARN1_EXPORT void BrwCLA();
QARN1_EXPORT void FrmCLA();
QARN1_EXPORT void BrwDCT();
QARN1_EXPORT void FrmDCT();
QARN1_EXPORT void BrwGSA();
QARN1_EXPORT void FrmGSA();
QARN1_EXPORT void BrwGSAGSAP();
QARN1_EXPORT void FrmGSAGSAP();
QARN1_EXPORT void BrwPCU();
QARN1_EXPORT void FrmPCU();
QARN1_EXPORT void BrwSCE();
QARN1_EXPORT void FrmSCE();

// Lots and stock balances
QARN1_EXPORT void SlcARTSAI();
QARN1_EXPORT void SlcARTSAIg();
QARN1_EXPORT void SlcARTSAIL();
QARN1_EXPORT void BrwLIV();
QARN1_EXPORT void FrmLIV();
QARN1_EXPORT void FrmLIVFLA();
QARN1_EXPORT void FrmARTL();
QARN1_EXPORT void BrwARTL();
QARN1_EXPORT void BrwARTLFLA();
QARN1_EXPORT void BrwARTLLIV();
QARN1_EXPORT void FrmLIVARTL();

// Costing formulations
QARN1_EXPORT void BrwPOCO();
QARN1_EXPORT void FrmPOCO();
QARN1_EXPORT void FrmPOCI();
QARN1_EXPORT void SlcA_ART();
QARN1_EXPORT void SlcA_POCO();
QARN1_EXPORT void WinTreePOCO();
QARN1_EXPORT void WinTreePOCOs();
QARN1_EXPORT void SlcPOCO();
/// Prints the item's formulation as last exploded; with `simulation` 1, every quantity times `factor`.
QARN1_EXPORT void RptPOCI(const char* item, std::uint8_t simulation, std::uint8_t detail, double factor);

// Transaction types and distribution routes
QARN1_EXPORT void FrmTRA();
QARN1_EXPORT void SlcTRA();
QARN1_EXPORT void BrwTRA();
QARN1_EXPORT void WinDatTRA();
QARN1_EXPORT void BrwTRR();
QARN1_EXPORT void FrmTRR();
QARN1_EXPORT void BrwPORC();
QARN1_EXPORT void FromPORC();
QARN1_EXPORT void FrmPORE();
QARN1_EXPORT void FrmPORP();
QARN1_EXPORT void BrwPORA();
QARN1_EXPORT void FrmPORA();
QARN1_EXPORT void SlcPORC();
QARN1_EXPORT void SlcARTPORC();

// User-defined variables
QARN1_EXPORT void FrmVGSDTRA();
QARN1_EXPORT void BrwVGSDART();
QARN1_EXPORT void FrmVGSDART();
QARN1_EXPORT void BrwVGSDPRO();
QARN1_EXPORT void FrmVGSDPRO();

// Price lists, currencies and discounts
QARN1_EXPORT void BrwLIP();
QARN1_EXPORT void FrmLIP();
QARN1_EXPORT void BrwMND();
QARN1_EXPORT void FrmMND();
QARN1_EXPORT void BrwRLP();
QARN1_EXPORT void FrmRLP();
QARN1_EXPORT void WinChgRLP();
QARN1_EXPORT void BrwDSC();
QARN1_EXPORT void FrmDSC();

}  // extern "C"
}  // namespace qarn1
