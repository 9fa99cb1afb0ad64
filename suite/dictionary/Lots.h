#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// The lots of a warehouse.
struct LivTable : Table {
  LivTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<41> LOTENROINTERNO{this, "LOTENROINTERNO"};  // our own, generated number
  CString<21> NROLOTE{this, "NROLOTE"};                // the supplier's number
  CString<21> IDTERCERO{this, "IDTERCERO"};            // supplier (PRO)
  Date FECHARECIBO{this, "FECHARECIBO"};
  Date FECHAVENCMTO{this, "FECHAVENCMTO"};  // expiry date
  CString<2> TIPORECIBO{this, "TIPORECIBO"};
  CString<21> RESERVADO9{this, "RESERVADO9"};
  CString<21> RESERVADO10{this, "RESERVADO10"};
  CString<21> RESERVADO11{this, "RESERVADO11"};
  CString<21> RESERVADO12{this, "RESERVADO12"};
  CString<21> RESERVADO13{this, "RESERVADO13"};
  CString<21> RESERVADO14{this, "RESERVADO14"};
  CString<21> RESERVADO15{this, "RESERVADO15"};
  CString<21> INDICESUBGRUPO{this, "INDICESUBGRUPO"};  // structure element of the location
  CString<21> INDICEGRUPO{this, "INDICEGRUPO"};        // structure element of the zone
  CString<21> GRUPO{this, "GRUPO"};                    // zone
  CString<21> SUBGRUPO{this, "SUBGRUPO"};              // location

  Key LIVLLAVE{this, "LIVLLAVE", {&COMPANIA, &BODEGA, &LOTENROINTERNO}, Key::Identity};
};
extern thread_local LivTable LIV;

/// The links between items and the lots in which they are held.
struct ArtlTable : Table {
  ArtlTable() : Table("ARTL", "Lotes de Artículos") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<17> ARTICULO{this, "ARTICULO"};
  CString<41> LOTENROINTERNO{this, "LOTENROINTERNO"};

  Key ARTLLLAVE{this, "ARTLLLAVE", {&COMPANIA, &BODEGA, &ARTICULO, &LOTENROINTERNO}, Key::Identity};
};
extern thread_local ArtlTable ARTL;

/// The monthly balances of an item. The row whose dimensions, from SUC_CIA on, are blank is the item's total.
/// The stock at the month's end is Q_INICIAL + EXIST.
struct SaiTable : Table {
  SaiTable();

  Long CNSSAI{this, "CNSSAI"};  // internal number
  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<5> ANO{this, "ANO"};
  CString<3> MES{this, "MES"};  // "01" to "12"
  CString<17> ARTICULO{this, "ARTICULO"};
  Real Q_INICIAL{this, "Q_INICIAL"};     // stock at the month's start
  Real EXIST{this, "EXIST"};             // net quantity of the month
  Real COSTO_I{this, "COSTO_I"};         // unit cost at the month's start
  Real COSTO{this, "COSTO"};             // unit cost of the month
  CString<21> SUC_CIA{this, "SUC_CIA"};  // branch
  CString<21> AREA{this, "AREA"};
  CString<21> UBICACION{this, "UBICACION"};
  CString<21> DPTO{this, "DPTO"};
  CString<21> CCOSTO{this, "CCOSTO"};  // cost centre
  CString<21> GRUPO{this, "GRUPO"};
  CString<21> SUBGRUPO{this, "SUBGRUPO"};
  CString<41> LOTENROINTERNO{this, "LOTENROINTERNO"};

  Key SAILLAVE{this,
               "SAILLAVE",
               {&COMPANIA, &BODEGA, &ANO, &MES, &ARTICULO, &SUC_CIA, &AREA, &UBICACION, &DPTO, &CCOSTO, &GRUPO,
                &SUBGRUPO, &LOTENROINTERNO},
               Key::Identity};
  Key SAILLAVE1{this, "SAILLAVE1", {&COMPANIA, &BODEGA, &ARTICULO, &ANO, &MES}};
};
extern thread_local SaiTable SAI;

/// The monthly balances of one lot of an item, with figures as in SAI.
struct SailTable : Table {
  SailTable();

  Long CNSSAIL{this, "CNSSAIL"};  // internal number
  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<5> ANO{this, "ANO"};
  CString<3> MES{this, "MES"};
  CString<17> ARTICULO{this, "ARTICULO"};
  CString<41> LOTENROINTERNO{this, "LOTENROINTERNO"};
  Real Q_INICIAL{this, "Q_INICIAL"};
  Real EXIST{this, "EXIST"};
  Real COSTO_I{this, "COSTO_I"};
  Real COSTO{this, "COSTO"};

  Key SAILLLAVE{this, "SAILLLAVE", {&COMPANIA, &BODEGA, &ANO, &MES, &ARTICULO, &LOTENROINTERNO}, Key::Identity};
  Key SAILLLAVE1{this, "SAILLLAVE1", {&COMPANIA, &BODEGA, &ARTICULO, &LOTENROINTERNO, &ANO, &MES}};
};
extern thread_local SailTable SAIL;

/// The monthly movements of a lot, of which one month can have several.
struct MvmTable : Table {
  MvmTable();

  Long CNSMVM{this, "CNSMVM"};  // internal number
  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<17> ARTICULO{this, "ARTICULO"};
  CString<5> ANO{this, "ANO"};
  CString<3> MES{this, "MES"};
  CString<41> LOTENROINTERNO{this, "LOTENROINTERNO"};
  Real CANTIDAD{this, "CANTIDAD"};
  Real Q_MVMES{this, "Q_MVMES"};    // quantity moved in the month
  CString<3> TRANS{this, "TRANS"};  // transaction type (TRA)

  Key MVMLLAVE{this, "MVMLLAVE", {&CNSMVM}, Key::Identity};
  Key MVMLLAVE1{this, "MVMLLAVE1", {&COMPANIA, &BODEGA, &ARTICULO, &ANO, &MES, &LOTENROINTERNO}};
};
extern thread_local MvmTable MVM;

}  // namespace qarn1
