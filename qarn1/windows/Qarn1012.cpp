#include "qarn1/transactions/Windows.h"

namespace qarn1 {

/// The complementary data of a transaction type.
Window Qarn1012() {
  const Controls controls = {
      line({display(TRA.TRANS, "@s2"), display(TRA.DESCRIPCION, "@s40")}),
      line({
          button("?Button4", "Referencias"),
          button("?Button7", "Variables").tip("CrearVGSD('Transacciones',TRA:TRANS)"),  // the tip is kept
          spring(),
          closeButton(),
      }),
  };
  return window("Datos Complementarios de Transacciones", controls);
}

}  // namespace qarn1
