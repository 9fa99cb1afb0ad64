#include "qarn1/parties/Windows.h"

namespace qarn1 {

/// The employee form.
Window Qarn1082() {
  const Controls fields = {
      entry(FUN.IDFUNCIONARIO, "@s20").prompt("Funcionario :").hint("Código del Asesor"),
      entry(FUN.NOMBRE, "@s25").prompt("Nombre :").hint("Nombre del Asesor"),
      entry(FUN.APELLIDO, "@s25").prompt("Apellido :").hint("Apellido del Asesor"),
      entry(FUN.CATEGORIA, "@s255").prompt("Categoria :").hint("Categoria").size(45).readOnly().withButton("?Button4"),
  };
  const Controls buttons = {
      spring(),
      button("?OK", "&Aceptar").icon("Aceptar.ICO").asDefault(),
      button("?Cancel", "&Cancelar").icon("cancelar.ico").asCancel(),
      button("?Help", "A&yuda").icon("Ayuda.ico"),
  };
  return window("  Registro de Funcionarios", {sheet("?CURRENTTAB", {tab("?TAB1", "General", fields)}), line(buttons)});
}

}  // namespace qarn1
