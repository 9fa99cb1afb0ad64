#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// The variables that users have defined. The rest of the suite keeps them.
struct VgsTable : Table {
  VgsTable() : Table("VGS", "Definiciones de Variables") {}

  CString<21> IDVARIABLE{this, "IDVARIABLE"};
  CString<21> USO{this, "USO"};  // kind of owner: "Transacciones", "Articulos" or "Tercero"
  CString<46> DESCRIPCION{this, "DESCRIPCION"};
  CString<21> TIPO{this, "TIPO"};  // "Numerica", "Fecha", or any other word for a text

  Key VGSIDVARIABLE{this, "VGSIDVARIABLE", {&IDVARIABLE}, Key::Identity};
};
extern thread_local VgsTable VGS;

/// The value of a variable for one owner.
struct VgsdTable : Table {
  VgsdTable() : Table("VGSD", "Valores de Variables") {}

  CString<21> USO{this, "USO"};
  CString<21> IDENTIFICADOR{this, "IDENTIFICADOR"};  // the owner's code
  CString<21> IDVARIABLE{this, "IDVARIABLE"};
  CString<61> DATO{this, "DATO"};  // the value; a date as its day number
  CString<51> COMPLEMENTO{this, "COMPLEMENTO"};

  Key VGSDIDENTIFICADOR{this, "VGSDIDENTIFICADOR", {&IDENTIFICADOR, &USO, &IDVARIABLE}, Key::Identity};
};
extern thread_local VgsdTable VGSD;

}  // namespace qarn1
