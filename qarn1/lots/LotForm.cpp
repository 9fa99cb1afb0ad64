#include "qarn1/lots/LotForm.h"

#include <fmt/format.h>

#include "platform/values/Calendar.h"
#include "qarn1/frame/Frame.h"
#include "suite/dictionary/Lots.h"
#include "suite/dictionary/Parties.h"
#include "suite/dictionary/Structure.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {
namespace {

/// No element is set aside for zones or locations. A typed code is sought in the one that the buffer holds, usually
/// the last one picked, and only a pick stores its element.
void takePlace(UpdateForm& form, Field& code, Field& element, std::string_view buttonName) {
  LookUp& lookUp = form.lookUp(code, buttonName);
  lookUp.before([&lookUp] {
          lookUp.in(DTS.DTSLLAVE, DTS.CODIGO, {{DTS.INDICE, DTS.INDICE.value()}});
        })
      .pickWith(SLCDTR)
      .onPicked([&element] { element = DTS.INDICE; });
}

}  // namespace

void takeSupplierAndDates(UpdateForm& form) {
  form.lookUp(LIV.IDTERCERO, "?CallLookup").in(PRO.PROLLAVE, PRO.IDTERCERO).pickWith(SlcPROcatg);
  form.calendarButton("?Button4", LIV.FECHARECIBO);
  form.calendarButton("?Button5", LIV.FECHAVENCMTO);
}

void takeZoneAndLocation(UpdateForm& form) {
  takePlace(form, LIV.GRUPO, LIV.INDICEGRUPO, "?CallLookup:2");
  takePlace(form, LIV.SUBGRUPO, LIV.INDICESUBGRUPO, "?CallLookup:3");
}

void primeLotNumber() {
  const int date = today();
  LIV.LOTENROINTERNO = fmt::format("{}#{}#{}##{}#{:02}#{:02}#{}", GLO.CIAUSR.text(), GLO.IDSEDE.text(),
                                   GLO.BODEGA.text(), yearOf(date), monthOf(date), dayOf(date), timeOfDay());
}

}  // namespace qarn1
