#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// The units in which a warehouse counts its items.
struct UniTable : Table {
  UniTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<5> UND{this, "UND"};
  CString<16> DESCRIPCION{this, "DESCRIPCION"};

  Key UNILLAVE{this, "UNILLAVE", {&COMPANIA, &BODEGA, &UND}, Key::Identity};
};
extern thread_local UniTable UNI;

/// The commercial units of a warehouse unit.
struct UncTable : Table {
  UncTable() : Table("UNC", "Unidades Comerciales") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<5> UND{this, "UND"};
  CString<5> UNDCIAL{this, "UNDCIAL"};
  CString<16> DESCRIPCION{this, "DESCRIPCION"};
  Real FACTOR{this, "FACTOR"};  // warehouse units in one commercial unit

  Key UNCLLAVE{this, "UNCLLAVE", {&COMPANIA, &BODEGA, &UND, &UNDCIAL}, Key::Identity};
};
extern thread_local UncTable UNC;

/// Item classes.
struct GsiTable : Table {
  GsiTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<5> SINONIMO{this, "SINONIMO"};  // the class's code
  CString<41> DESCRIPCION{this, "DESCRIPCION"};
  Long MAXIMO{this, "MAXIMO"};
  Long MINIMO{this, "MINIMO"};
  Long ROP{this, "ROP"};                    // reorder point
  CString<2> FORM_CTRL{this, "FORM_CTRL"};  // controlled by "M" minimum or "R" reorder point
  CString<5> FOR_FAR{this, "FOR_FAR"};      // pharmaceutical form (FFO)
  CString<9> CONCENTRA{this, "CONCENTRA"};  // concentration

  Key GSILLAVE{this, "GSILLAVE", {&COMPANIA, &BODEGA, &SINONIMO}, Key::Identity};
};
extern thread_local GsiTable GSI;

/// Pharmaceutical forms, shared by all companies.
struct FfoTable : Table {
  FfoTable();

  CString<5> FOR_FAR{this, "FOR_FAR"};
  CString<21> DESCRIPCION{this, "DESCRIPCION"};

  Key FFOLLAVE{this, "FFOLLAVE", {&FOR_FAR}, Key::Identity};
};
extern thread_local FfoTable FFO;

/// The shelves of a warehouse.
struct EtnTable : Table {
  EtnTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<3> ESTANTE{this, "ESTANTE"};
  CString<31> DESCRIPCION{this, "DESCRIPCION"};

  Key ETNLLAVE{this, "ETNLLAVE", {&COMPANIA, &BODEGA, &ESTANTE}, Key::Identity};
};
extern thread_local EtnTable ETN;

/// Packing units.
struct UepTable : Table {
  UepTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<5> UND_EPQ{this, "UND_EPQ"};
  CString<21> DESCRIPCION{this, "DESCRIPCION"};

  Key UEPLLAVE{this, "UEPLLAVE", {&COMPANIA, &BODEGA, &UND_EPQ}, Key::Identity};
};
extern thread_local UepTable UEP;

/// The numbered kinds of description that the items of a warehouse may carry.
struct DesTable : Table {
  DesTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  Short DESCRIP{this, "DESCRIP"};  // the kind's number
  CString<31> DESCRIPCION{this, "DESCRIPCION"};

  Key DESLLAVE{this, "DESLLAVE", {&COMPANIA, &BODEGA, &DESCRIP}, Key::Identity};
};
extern thread_local DesTable DES;

/// The alternate descriptions of an item. Number 1 mirrors its own description.
struct RdcTable : Table {
  RdcTable() : Table("RDC", "Descripciones por Artículo") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<17> ARTICULO{this, "ARTICULO"};
  Short DESCRIP{this, "DESCRIP"};  // kind of description (DES)
  CString<61> DESCRIPCION{this, "DESCRIPCION"};

  Key RDCLLAVE{this, "RDCLLAVE", {&COMPANIA, &BODEGA, &ARTICULO, &DESCRIP}, Key::Identity};
};
extern thread_local RdcTable RDC;

}  // namespace qarn1
