#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// The costing products of an item, at most one of each type.
struct PocoTable : Table {
  explicit PocoTable(std::string_view label = "POCO");

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<17> ARTICULO{this, "ARTICULO"};
  CString<2> TIPO{this, "TIPO"};                // "I" formulation, "M" labour, "C" indirect cost
  CString<255> RUTAIMAGEN{this, "RUTAIMAGEN"};  // path of its picture
  CString<1024> INSTRUCCIONES{this, "INSTRUCCIONES"};
  Real CANTIDAD{this, "CANTIDAD"};  // the batch quantity of a formulation, else the cost

  Key POCOLLAVE{this, "POCOLLAVE", {&COMPANIA, &BODEGA, &ARTICULO, &TIPO}, Key::Identity};
};
extern thread_local PocoTable POCO;
/// A second buffer, for reading a sub-product without disturbing POCO.
extern thread_local PocoTable A_POCO;

/// The component lines of a formulation.
struct PociTable : Table {
  PociTable() : Table("POCI", "Componentes de Formulaciones") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<17> ARTICULO{this, "ARTICULO"};       // the product's item
  CString<2> TIPO{this, "TIPO"};                // the product's type
  CString<2> SUBPRODUCTO{this, "SUBPRODUCTO"};  // "1": the component has a formulation of its own
  CString<20> ARTICULOP{this, "ARTICULOP"};     // the component's item
  Real CANTIDAD{this, "CANTIDAD"};              // for one batch of the product
  CString<21> UNIDAD{this, "UNIDAD"};
  Real VALOR{this, "VALOR"};

  Key POCILLAVE{this, "POCILLAVE", {&COMPANIA, &BODEGA, &ARTICULO, &TIPO, &ARTICULOP}, Key::Identity};
};
extern thread_local PociTable POCI;

}  // namespace qarn1
