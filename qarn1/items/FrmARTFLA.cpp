/*
 * Runs an item form built on ItemForm, adding look-ups for the group and the subgroup.
 */
#include "qarn1/frame/Frame.h"
#include "qarn1/frame/StructureLookUp.h"
#include "qarn1/items/ItemForm.h"
#include "qarn1/items/Windows.h"

namespace qarn1 {

void FrmARTFLA() {
  ItemForm form("FrmARTFla", Qarn1117());
  form.help(
      "Los datos de un artículo de la bodega actual. El grupo y el subgrupo son valores de la estructura de la "
      "compañía, y son obligatorios si ella los define. El IVA se escribe como un porcentaje.");
  // ItemForm primes a new item with type "U", and the clerk cannot change it here.
  form["?ART:TIPO"].disable();
  structureLookUp(form, ART.GRUPO, "?Button8", "Grupos");
  structureLookUp(form, ART.SUBGRUPO, "?Button9", "Subgrupos");
  form.Run();
}

}  // namespace qarn1
