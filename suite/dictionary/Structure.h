#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// The elements of the organisational structure: locations, areas, cost centres and their like.
struct DtrTable : Table {
  DtrTable() : Table("DTR", "Elementos de Estructura") {}

  CString<21> INDICE{this, "INDICE"};            // the element's index name: "Ubicacion"
  CString<61> DESCRIPCION{this, "DESCRIPCION"};  // the word for its values: "Ubicaciones"
  Byte PORCOMPANIA{this, "PORCOMPANIA"};         // its values are in DTX, not in DTS

  Key DTRLLAVE{this, "DTRLLAVE", {&INDICE}, Key::Identity};
};
extern thread_local DtrTable DTR;

/// The values of an element that all companies share.
struct DtsTable : Table {
  DtsTable() : Table("DTS", "Valores de Estructura") {}

  CString<21> INDICE{this, "INDICE"};
  CString<21> CODIGO{this, "CODIGO"};
  CString<61> DESCRIPCION{this, "DESCRIPCION"};

  Key DTSLLAVE{this, "DTSLLAVE", {&INDICE, &CODIGO}, Key::Identity};
};
extern thread_local DtsTable DTS;

/// The values of an element that each company keeps for itself.
struct DtxTable : Table {
  DtxTable() : Table("DTX", "Valores de Estructura por Compañía") {}

  CString<21> INDICE{this, "INDICE"};
  CString<21> CODIGO{this, "CODIGO"};
  CString<21> COMPANIA{this, "COMPANIA"};
  CString<61> DESCRIPCION{this, "DESCRIPCION"};

  Key DTXLLAVE{this, "DTXLLAVE", {&INDICE, &CODIGO, &COMPANIA}, Key::Identity};
};
extern thread_local DtxTable DTX;

/// The structure elements that a company uses.
struct TrcTable : Table {
  TrcTable() : Table("TRC", "Estructura de la Compañía") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<21> INDICE{this, "INDICE"};

  Key TRCLLAVE{this, "TRCLLAVE", {&COMPANIA, &INDICE}, Key::Identity};
};
extern thread_local TrcTable TRC;

}  // namespace qarn1
