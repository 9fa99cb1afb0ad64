#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// The suite's settings, read by name.
struct VsvTable : Table {
  VsvTable() : Table("VSV", "Variables del Sistema") {}

  CString<41> IDVARIABLE{this, "IDVARIABLE"};
  CString<81> DESCRIPCION{this, "DESCRIPCION"};
  CString<21> TIPO{this, "TIPO"};   // "Numerica", or any other word for a text
  CString<256> DATO{this, "DATO"};  // the value

  Key VSVLLAVE{this, "VSVLLAVE", {&IDVARIABLE}, Key::Identity};
};
extern thread_local VsvTable VSV;

/// Companies.
struct EprTable : Table {
  EprTable() : Table("EPR", "Empresas") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<101> RAZONSOCIAL{this, "RAZONSOCIAL"};

  Key EPRLLAVE{this, "EPRLLAVE", {&COMPANIA}, Key::Identity};
};
extern thread_local EprTable EPR;

/// The classes of accounting vouchers of a company.
struct CbtTable : Table {
  CbtTable() : Table("CBT", "Clases de Comprobantes") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<21> CODIGO{this, "CODIGO"};
  CString<61> DESCRIPCION{this, "DESCRIPCION"};

  Key CBTLLAVE{this, "CBTLLAVE", {&COMPANIA, &CODIGO}, Key::Identity};
};
extern thread_local CbtTable CBT;

/// The accounting policies of a company.
struct CupcTable : Table {
  CupcTable() : Table("CUPC", "Políticas Contables") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<17> POLITICA{this, "POLITICA"};
  CString<5> TABLA{this, "TABLA"};  // the table that it is for: "ART", "TRA"
  CString<61> DESCRIPCION{this, "DESCRIPCION"};

  Key CUPCLLAVE{this, "CUPCLLAVE", {&COMPANIA, &POLITICA}, Key::Identity};
};
extern thread_local CupcTable CUPC;

/// Its buffer tells the policy look-up which company to list.
struct CutpTable : Table {
  CutpTable() : Table("CUTP", "Tipos de Políticas Contables") {}

  CString<21> COMPANIA{this, "COMPANIA"};

  Key CUTPLLAVE{this, "CUTPLLAVE", {&COMPANIA}, Key::Identity};
};
extern thread_local CutpTable CUTP;

/// Item groups.
struct GraTable : Table {
  GraTable() : Table("GRA", "Grupos de Artículos") {}

  CString<21> CODIGO{this, "CODIGO"};
  CString<61> DESCRIPCION{this, "DESCRIPCION"};

  Key GRALLAVE{this, "GRALLAVE", {&CODIGO}, Key::Identity};
};
extern thread_local GraTable GRA;

/// Item subgroups.
struct AsbgTable : Table {
  AsbgTable() : Table("ASBG", "Subgrupos de Artículos") {}

  CString<21> CODIGO{this, "CODIGO"};
  CString<61> DESCRIPCION{this, "DESCRIPCION"};

  Key ASBGLLAVE{this, "ASBGLLAVE", {&CODIGO}, Key::Identity};
};
extern thread_local AsbgTable ASBG;

/// Tax codes.
struct IpfTable : Table {
  IpfTable();

  Long CNSIPF{this, "CNSIPF"};  // internal number
  CString<31> CODIGO{this, "CODIGO"};
  CString<61> DESCRIPCION{this, "DESCRIPCION"};
  Real PORCENT{this, "PORCENT"};

  Key IPFLLAVE{this, "IPFLLAVE", {&CODIGO}, Key::Identity};
};
extern thread_local IpfTable IPF;

/// A table of the rest of the suite that windows open and never read.
struct UnreadTable : Table {
  using Table::Table;

  CString<21> CODIGO{this, "CODIGO"};

  Key LLAVE{this, "LLAVE", {&CODIGO}, Key::Identity};
};
extern thread_local UnreadTable CUE;
extern thread_local UnreadTable GCSS;
extern thread_local UnreadTable MVI;
extern thread_local UnreadTable TRCP;

}  // namespace qarn1
