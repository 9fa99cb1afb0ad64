#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// Price-list definitions, shared by all companies.
struct LipTable : Table {
  LipTable();

  Long CNSLIP{this, "CNSLIP"};                             // internal number
  CString<21> LISTA_PRECIOS{this, "LISTA_PRECIOS"};        // the list's code
  CString<21> USO{this, "USO"};                            // only lists of use "A" are offered
  CString<21> IDENTIFICADOR{this, "IDENTIFICADOR"};        // what its prices are held for; "Bodega" for each warehouse
  CString<11> TIPO_DEPENDENCIA{this, "TIPO_DEPENDENCIA"};  // "NA" or "Estructura"
  CString<21> TIPO_ITEMS{this, "TIPO_ITEMS"};              // "A" items, "C" concepts
  CString<11> ENTIDAD_ASOCIADA{this, "ENTIDAD_ASOCIADA"};
  CString<21> RESERVADO8{this, "RESERVADO8"};
  CString<21> RESERVADO9{this, "RESERVADO9"};
  CString<21> RESERVADO10{this, "RESERVADO10"};
  CString<21> RESERVADO11{this, "RESERVADO11"};
  CString<21> RESERVADO12{this, "RESERVADO12"};
  CString<21> CDGCIA{this, "CDGCIA"};     // company
  CString<721> TRC_ADM{this, "TRC_ADM"};  // administrative structure

  Key LIPLLAVE{this, "LIPLLAVE", {&LISTA_PRECIOS}, Key::Identity};
  Key LIPLLAVE0{this, "LIPLLAVE0", {&CNSLIP}, Key::Unique};
};
extern thread_local LipTable LIP;

/// Currencies.
struct MndTable : Table {
  MndTable();

  CString<4> MONEDA{this, "MONEDA"};
  CString<21> DESCRIPCION{this, "DESCRIPCION"};

  Key MNDLLAVE{this, "MNDLLAVE", {&MONEDA}, Key::Identity};
  Key MNDLLAVE1{this, "MNDLLAVE1", {&DESCRIPCION}};
};
extern thread_local MndTable MND;

/// The price of an item in a list. The last three columns repeat others under the names that bulk changes use.
struct RlpTable : Table {
  RlpTable();

  Long CNSRLP{this, "CNSRLP"};  // internal number, which a copy in another warehouse shares
  Long CNSLIP{this, "CNSLIP"};
  CString<21> LISTA_PRECIOS{this, "LISTA_PRECIOS"};
  CString<21> IDENTIFICADOR{this, "IDENTIFICADOR"};  // the item, or "Bodega" for the price of one warehouse
  CString<21> CODIGO_IDENTIFICADOR{this, "CODIGO_IDENTIFICADOR"};  // that warehouse
  CString<21> RESERVADO6{this, "RESERVADO6"};
  CString<21> CODIGO_ITEM{this, "CODIGO_ITEM"};
  CString<1001> DESCRIPCION_ITEM{this, "DESCRIPCION_ITEM"};
  CString<21> CDG_ENTIDAD_ASOC{this, "CDG_ENTIDAD_ASOC"};
  Real PRECIO{this, "PRECIO"};
  CString<4> MONEDA_PATRON{this, "MONEDA_PATRON"};  // currency (MND)
  Real VR_ADMON{this, "VR_ADMON"};                  // administration value
  CString<21> COMPANIA{this, "COMPANIA"};
  CString<21> CODIGO_USO{this, "CODIGO_USO"};
  CString<21> BODEGA{this, "BODEGA"};
  CString<21> LISTA{this, "LISTA"};
  CString<4> MONEDA{this, "MONEDA"};

  Key RLPLLAVE{this, "RLPLLAVE", {&CNSRLP, &CODIGO_IDENTIFICADOR}, Key::Identity};
  Key RLPLLAVE1{this, "RLPLLAVE1", {&IDENTIFICADOR, &LISTA_PRECIOS}};
};
extern thread_local RlpTable RLP;

/// Discounts.
struct DscTable : Table {
  DscTable() : Table("DSC", "Descuentos") {}

  Short DSCTO{this, "DSCTO"};  // the discount's number
  CString<21> DESCRIPCION{this, "DESCRIPCION"};
  Real PORCENT{this, "PORCENT"};

  Key DSCLLAVE{this, "DSCLLAVE", {&DSCTO}, Key::Identity};
};
extern thread_local DscTable DSC;

}  // namespace qarn1
