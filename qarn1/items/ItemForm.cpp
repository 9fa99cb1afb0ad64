#include "qarn1/items/ItemForm.h"

#include "qarn1/frame/Frame.h"
#include "qarn1/items/ItemPolicy.h"
#include "suite/dictionary/Catalogues.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Parties.h"
#include "suite/dictionary/Suite.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {

ItemForm::ItemForm(std::string_view name, Window structure)
    : UpdateForm(name, std::move(structure), ART, {"Insertando Articulo", "Cambiando  Articulo"}) {
  onPrimeFields([] {
    primeScope(ART);
    ART.TIPO = "U";
    ART.TIPO_CTL = "M";
    ART.CLA_ABC = "A";
    ART.CLA_XYZ = "X";
  });
  onAsk([] {
    GLO.CUPCTABLA = kItemPolicyTable;
    for (Table* table : std::initializer_list<Table*>{&CUPC, &UNI, &UEP, &GSI, &ETN, &GSA}) primeScope(*table);
  });
  // The alternate identification starts as the code. A code that the clerk then replaces, as after the warning
  // that it is taken, takes that copy along; an alternate that the clerk typed stays.
  onAccepted("?ART:ARTICULO", [this] {
    if (ART.IDALTERNA.isBlank() || (copiedCode_ && ART.IDALTERNA.value() == *copiedCode_)) {
      ART.IDALTERNA = ART.ARTICULO;
      copiedCode_ = ART.IDALTERNA.value();
    }
  });

  lookUp(ART.SINONIMO, "?CallLookup:6").in(GSI.GSILLAVE, GSI.SINONIMO).pickWith(BrwGSI);
  lookUp(ART.ESTANTE, "?CallLookup:7").in(ETN.ETNLLAVE, ETN.ESTANTE).pickWith(BrwETN);
  lookUp(ART.UND, "?CallLookup:3").in(UNI.UNILLAVE, UNI.UND).pickWith(BrwUNI);
  lookUp(ART.UPG, "?CallLookup").in(GSA.GSALLAVE, GSA.UPG).pickWith(BrwGSA);
  lookUpPolicy();
}

/// Whoever has given a policy of another table must give a proper one before saving.
void ItemForm::lookUpPolicy() {
  lookUp(ART.POLCONTABLE, "?CallLookup:2").in(CUPC.CUPCLLAVE, CUPC.POLITICA).pickWith(SLCCUPC).onFound([this] {
    if (verifyItemPolicy(ART.POLCONTABLE)) return;
    (*this)["?ART:POLCONTABLE"].require();
    refuse("?ART:POLCONTABLE");
  });
}

}  // namespace qarn1
