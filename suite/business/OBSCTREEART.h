#pragma once

#include <string_view>

#include "platform/values/Field.h"
#include "platform/values/Queue.h"

namespace qarn1 {

/// A component line as POCI stores it, with the description of its component.
struct ComponentLine {
  CString<21> COMPANIA{"ZBPOCI:COMPANIA"};
  CString<3> BODEGA{"ZBPOCI:BODEGA"};
  CString<17> ARTICULO{"ZBPOCI:ARTICULO"};
  CString<2> TIPO{"ZBPOCI:TIPO"};
  CString<2> SUBPRODUCTO{"ZBPOCI:SUBPRODUCTO"};
  CString<20> ARTICULOP{"ZBPOCI:ARTICULOP"};
  Real CANTIDAD{"ZBPOCI:CANTIDAD"};
  CString<21> UNIDAD{"ZBPOCI:UNIDAD"};
  Real VALOR{"ZBPOCI:VALOR"};
  String<100> DESCRIPCION{"ZBPOCI:DESCRIPCION"};
};

/// Replaces the rows of QPOCI with the explosion of an item's formulation in the current warehouse: depth first, each
/// formulation's lines by their component's code, with the quantities that one batch of the item needs.
///
/// It works from the lines in `ZBPOCI`, or from POCI when there are none. A line marked as a sub-product is opened,
/// unless its item is one of its own ancestors. It touches no record buffer, and throws DatabaseError.
void OBSCTREEART(std::string_view item, const Queue<ComponentLine>& ZBPOCI);

}  // namespace qarn1
