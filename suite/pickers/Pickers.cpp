/*
 * Describes each selection list of the suite as a SelectionList, with its key, columns and range,
 * and hands it to pickFrom, which builds and runs the window. Context comes in through GLO fields,
 * such as the company or the structure element, that have to be set before the call. Most lists
 * are no more than that description. SLCDTR also shows the values of the highlighted element, and
 * afterwards brings the chosen one into DTS.
 */
#include "suite/pickers/Pickers.h"

#include "platform/classes/StandardControls.h"
#include "platform/database/Database.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Structure.h"
#include "suite/dictionary/Suite.h"
#include "suite/pickers/SelectionList.h"

namespace qarn1 {
namespace {

// The code goes first because pickFrom searches by the first column.
std::vector<Column> codeColumns(Field& code, Field& description) {
  return {column("Código", code, "@s20"), column("Descripción", description, "@s60")};
}

std::vector<Column> policyColumns() {
  return {column("Política", CUPC.POLITICA, "@s16"), column("Tabla", CUPC.TABLA, "@s4"),
          column("Descripción", CUPC.DESCRIPCION, "@s60")};
}

/// Callers read a chosen value from DTS, wherever the element keeps its values.
void leaveValueInDTS(bool hasValue) {
  // A shared value was picked in DTS itself and is already in place. Otherwise DTS is cleared
  // first, so that nothing of an earlier row survives: a company's own value is then copied from
  // DTX, and an element without values leaves just its INDICE.
  if (hasValue && DTR.PORCOMPANIA.isBlank()) return;
  DTS.clear();
  DTS.INDICE = DTR.INDICE;
  if (!hasValue) return;
  DTS.CODIGO = DTX.CODIGO;
  DTS.DESCRIPCION = DTX.DESCRIPCION;
}

}  // namespace

// The pickers keep no state: they use the reporter and the settings that are in force.
void QARN0::INIT(ErrorClass* /*errors*/, INIClass* /*settings*/) {}
void QARN0::KILL() {}
void QARNC::INIT(ErrorClass* /*errors*/, INIClass* /*settings*/) {}
void QARNC::KILL() {}

void BRWDTS() {
  pickFrom({.label = "QARN0:BRWDTS",
            .title = "Valores de " + GLO.INDICE.text(),
            .key = DTS.DTSLLAVE,
            .columns = codeColumns(DTS.CODIGO, DTS.DESCRIPCION),
            .range = {{DTS.INDICE, GLO.INDICE}}});
}

// The range takes both the element and the company, so values that another company keeps for the
// same element stay out.
void BRWDTX() {
  pickFrom({.label = "QARN0:BRWDTX",
            .title = "Valores de " + GLO.INDICE.text(),
            .key = DTX.DTXLLAVE,
            .columns = codeColumns(DTX.CODIGO, DTX.DESCRIPCION),
            .range = {{DTX.INDICE, GLO.INDICE}, {DTX.COMPANIA, GLO.CIAUSR}}});
}

void SLCDTR() {
  const SelectionList elements{
      .label = "QARN0:SLCDTR",
      .title = "Elementos de Estructura",
      .key = DTR.DTRLLAVE,
      .columns = {column("Elemento", DTR.INDICE, "@s20"), column("Descripción", DTR.DESCRIPCION, "@s60")}};
  const Control values = box("Valores del elemento", {browseList("?DTS", codeColumns(DTS.CODIGO, DTS.DESCRIPCION)),
                                                      browseList("?DTX", codeColumns(DTX.CODIGO, DTX.DESCRIPCION))});
  // Filled in while the window closes, since the two value lists belong to the window and cannot
  // be asked once pickFrom has returned.
  bool hasValue = false;
  // The value in DTS is one of the element's, or only a code.
  if (!DTS.INDICE.isBlank() && DTS.INDICE.text() != DTR.INDICE.text()) DTS.CODIGO.clear();
  // Both value lists start at the code in their own buffer, so the code is given to DTX as well,
  // whichever of the two turns out to be shown.
  DTX.CODIGO = DTS.CODIGO;

  pickFrom(elements, {values}, [&](WindowManager& window, BrowseClass& parent) {
    // Both lists follow the element list and are ranged by its highlighted row, DTR.INDICE; the
    // second is also held to the current company.
    BrowseClass& shared = window.browse("?DTS", DTS);
    shared.order(DTS.DTSLLAVE).range({{DTS.INDICE, DTR.INDICE}}).follows(parent).selects().startAtBuffer();
    BrowseClass& own = window.browse("?DTX", DTX);
    own.order(DTX.DTXLLAVE)
        .range({{DTX.INDICE, DTR.INDICE}, {DTX.COMPANIA, GLO.CIAUSR}})
        .follows(parent)
        .selects()
        .startAtBuffer();

    // One list is visible at a time: the shared values when PORCOMPANIA is blank, the company's
    // own otherwise. The test in onKill has to choose by the same rule.
    parent.onNewSelection([&] {
      own.control().hide(DTR.PORCOMPANIA.isBlank());
      shared.control().hide(!DTR.PORCOMPANIA.isBlank());
    });
    window.onKill([&] { hasValue = !(DTR.PORCOMPANIA.isBlank() ? shared : own).isEmpty(); });
  });
  // Without a completed answer DTS is not rebuilt from the highlighted element.
  if (GlobalResponse == Response::Completed) leaveValueInDTS(hasValue);
}

// There is no range, so the list shows the same groups whatever company is in GLO:CIAUSR.
void BRWGRA() {
  pickFrom({.label = "QARN0:BRWGRA",
            .title = "Grupos de Artículos",
            .key = GRA.GRALLAVE,
            .columns = codeColumns(GRA.CODIGO, GRA.DESCRIPCION)});
}

void BRWASBG() {
  pickFrom({.label = "QARN0:BRWASBG",
            .title = "Subgrupos de Artículos",
            .key = ASBG.ASBGLLAVE,
            .columns = codeColumns(ASBG.CODIGO, ASBG.DESCRIPCION)});
}

void BRWCBT() {
  pickFrom({.label = "QARNC:BRWCBT",
            .title = "Clases de Comprobantes",
            .key = CBT.CBTLLAVE,
            .columns = codeColumns(CBT.CODIGO, CBT.DESCRIPCION),
            .range = {{CBT.COMPANIA, GLO.CIAUSR}}});
}

void SLCCUPC() {
  // Both sides of the filter are in capitals, so "abc" also finds policies stored under "ABC". An
  // empty word gives an empty filter rather than a search for a blank table.
  const std::string table = upper(GLO.CUPCTABLA.text());
  pickFrom({.label = "QARNC:SLCCUPC",
            .title = "Políticas Contables",
            .key = CUPC.CUPCLLAVE,
            .columns = policyColumns(),
            .range = {{CUPC.COMPANIA, GLO.CIAUSR}},
            .filter = table.empty() ? "" : "UPPER(CUPC:TABLA) = " + sqlLiteral(table)});
}

// The form of transaction types opens it without setting GLO:CUPCTABLA, so a word left there must hide nothing.
void BRWCUPC() {
  pickFrom({.label = "QARNC:BRWCUPC",
            .title = "Políticas Contables",
            .key = CUPC.CUPCLLAVE,
            .columns = policyColumns(),
            .range = {{CUPC.COMPANIA, GLO.CIAUSR}}});
}

void SLCIPFCT() {
  pickFrom({.label = "QARNC:SLCIPFCT",
            .title = "Impuestos",
            .key = IPF.IPFLLAVE,
            .columns = {column("Código", IPF.CODIGO, "@s30"), column("Descripción", IPF.DESCRIPCION, "@s40"),
                        column("Porcentaje", IPF.PORCENT, "@n7.2")}});
}

}  // namespace qarn1
