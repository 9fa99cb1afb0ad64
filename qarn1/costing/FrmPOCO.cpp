/*
 * Edits a costing product of the item in ART and fits the form to its type. A new product starts
 * as type I; for other types the quantity is relabelled as a value, and the picture and
 * instructions are disabled.
 */
#include "qarn1/costing/Windows.h"
#include "qarn1/frame/Frame.h"

namespace qarn1 {
namespace {

/// Only a formulation has a picture and instructions. The type that the form opens with decides, for good.
void AjustarPorTipo(UpdateForm& form) {
  // Compared in upper case, so a stored "i" also counts as a formulation.
  if (upper(POCO.TIPO.text()) == "I") return;
  form["?POCO:CANTIDAD"].setPrompt("   Valor :");
  for (const char* name : {"?POCO:RUTAIMAGEN:PROMPT", "?POCO:RUTAIMAGEN", "?LookupFile", "?POCO:INSTRUCCIONES:PROMPT",
                           "?POCO:INSTRUCCIONES"}) {
    form[name].disable();
  }
}

}  // namespace

void FrmPOCO() {
  UpdateForm form("FrmPOCO", Qarn1040(), POCO, titled("Registro Productos de Costeo"));
  form.help(
      "Un producto de costeo; el artículo puede tener uno de cada tipo. En un insumo, la cantidad es lo que rinde un "
      "lote de la formulación; en la mano de obra y el costo indirecto, es su valor.");
  form.withoutFieldSecurity();
  form.primesScope();
  form.onPrimeFields([] {
    POCO.ARTICULO = ART.ARTICULO;
    POCO.TIPO = "I";
  });
  form.onAsk([&] { AjustarPorTipo(form); });
  form.onAccepted("?LookupFile", [] {
    // When no file comes back, the stored path is left as it was.
    if (const auto file = chooseFile("Ruta de la Imagen", POCO.RUTAIMAGEN.text(), {"All Files (*.*)"})) {
      POCO.RUTAIMAGEN = *file;
    }
  });
  form.Run();
}

}  // namespace qarn1
