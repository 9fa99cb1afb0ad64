#pragma once

// The selection lists of the suite's other procedure libraries. Each is called with the select request and the code
// typed so far in its table's buffer, and on a completed answer leaves the chosen row there.

namespace qarn1 {

class ErrorClass;
class INIClass;

/// The library of the organisational structure and the item groups.
namespace QARN0 {
void INIT(ErrorClass* errors, INIClass* settings);
void KILL();
}  // namespace QARN0

/// The shared values (DTS) of the structure element in GLO:INDICE.
void BRWDTS();
/// The current company's values (DTX) of the structure element in GLO:INDICE.
void BRWDTX();
/// The structure elements, with the values of the highlighted one. It opens on the element in DTR, at the code in
/// DTS:CODIGO unless DTS holds a value of another element. It leaves the element in DTR and the value in DTS, also
/// when that is one of a company's own. An element without values is picked with a blank DTS:CODIGO.
void SLCDTR();
/// Item groups (GRA).
void BRWGRA();
/// Item subgroups (ASBG).
void BRWASBG();

/// The accounting library.
namespace QARNC {
void INIT(ErrorClass* errors, INIClass* settings);
void KILL();
}  // namespace QARNC

/// The current company's voucher classes (CBT).
void BRWCBT();
/// The current company's accounting policies (CUPC) for the table in GLO:CUPCTABLA; all of them when that is blank.
void SLCCUPC();
/// All the current company's accounting policies (CUPC), each with the table that it is for.
void BRWCUPC();
/// Tax codes (IPF).
void SLCIPFCT();

}  // namespace qarn1
