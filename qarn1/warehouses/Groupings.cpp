/*
 * Builds the grouping and component lists that several windows share, both their controls and
 * their browses. The AAT buffer ties them together: its type selects the file in which a
 * component's reference is read, so the parent grouping must be in the buffer whenever a
 * description is worked out.
 */
#include "qarn1/warehouses/Groupings.h"

#include "qarn1/frame/Frame.h"
#include "qarn1/warehouses/Windows.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Transactions.h"

namespace qarn1 {

Control groupingCodeTab() {
  return tab("?TAB1", "Por Agrupación",
             {locator(AAT.AGRUPACION, "@s4").prompt("&Agrupación:").hint("Código de la Agrupación")});
}

Control groupingList(Field& typeWord) {
  const Columns columns = {
      column("Agrupación", AAT.AGRUPACION, "@s4"),
      column("Descripción", AAT.DESCRIPCION, "@s30"),
      column("Tipo Agrupación", typeWord, "@s15"),
  };
  return browseList("?BROWSE:1", columns).size(0, 7);
}

Control componentSheet(Field& description, Controls below) {
  const Columns columns = {
      column("Referencia", AAI.REFERENCIA, "@s16"),
      column("Descripción", description, "@s60"),
      column("Signo", AAI.SIGNO, "@s1"),
  };
  // The list goes in front, so what the caller passes ends up beneath it in the same tab.
  below.insert(below.begin(), browseList("?LIST", columns).size(0, 7));
  return sheet("?SHEET2", {tab("?TAB3", "Componentes", std::move(below))});
}

// Any type but A, blank included, counts as transactions.
bool groupsItems() { return AAT.TIPO == "A"; }

std::string referenceDescription() {
  // The description comes from the buffer that the fetch fills, so calling this also moves the
  // current ART or TRA row.
  fetchInScope(groupsItems() ? ART.ARTLLAVE : TRA.TRALLAVE, {AAI.REFERENCIA});
  return groupsItems() ? ART.DESCRIPCION.text() : TRA.DESCRIPCION.text();
}

BrowseClass& browseGroupings(Procedure& window, Field& typeWord) {
  return window.browse("?BROWSE:1", AAT)
      .order(AAT.AATLLAVE, "?AAT:AGRUPACION")
      .range(inCurrentWarehouse(AAT))
      .selects()
      .onSetQueueRecord([&typeWord] {
        // Three outcomes here against two in groupsItems(): a type that is neither A nor T reads
        // "No Definido".
        typeWord = groupsItems() ? "Articulos" : AAT.TIPO == "T" ? "Transacciones" : "No Definido";
      });
}

BrowseClass& browseComponents(Procedure& window, BrowseClass& groupings, Field& description) {
  return window.browse("?LIST", AAI).order(AAI.AAILLAVE).childOf(groupings).onSetQueueRecord([&description] {
    description = referenceDescription();
  });
}

}  // namespace qarn1
