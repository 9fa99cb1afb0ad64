#include "qarn1/parties/Windows.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {

/// The pick-list of an employee's categories.
Window Qarn1081() {
  const Columns columns = {column("Categoria", QBR.CATEGORIA, "@s16"), column("Marca", QBR.MARCA, "@n1")};
  const Controls controls = {
      sheet("?SHEET1", {tab("?TAB1", "Categorias", {list("?LIST1", columns).style(ListStyle::Marks).size(0, 10)})}),
      line({button("?Button1", "Desmarcar "), button("?Button2", "Invertir Marcas"), spring(),
            button("?Button3", "Procesar Marcados"), button("?Button4", "Todos"), closeButton()}),
      progress(GLO.TREG),
  };
  return window("Categorias de Terceros", controls);
}

}  // namespace qarn1
