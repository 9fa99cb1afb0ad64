#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// The inventory transaction types of a company. Flags hold "1" or "0".
struct TraTable : Table {
  TraTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> TRANS{this, "TRANS"};
  CString<41> DESCRIPCION{this, "DESCRIPCION"};
  CString<3> TIPO{this, "TIPO"};                  // kind, "01" to "08": "01" is an entry, "02" an exit
  CString<3> PRIORIDAD{this, "PRIORIDAD"};        // the lower is processed first
  CString<3> AFEC_COSTO{this, "AFEC_COSTO"};      // affects "Ca" quantity, "Co" cost, "Am" both, "No" neither
  CString<3> DB_CR{this, "DB_CR"};                // "DB" adds, "CR" subtracts
  CString<2> IND_REF{this, "IND_REF"};            // its documents carry references (TRR)
  CString<2> IND_PRV{this, "IND_PRV"};            // handles a supplier
  CString<2> SOL_CANTIDAD{this, "SOL_CANTIDAD"};  // asks for the quantity
  CString<2> SOL_COSTO{this, "SOL_COSTO"};        // asks for the cost
  CString<2> IND_R_COSTO{this, "IND_R_COSTO"};    // recalculates the cost
  CString<2> TP_COSTO{this, "TP_COSTO"};          // "U" unit cost, "T" total cost, "A" the item's own
  CString<2> IND_UNIDAD{this, "IND_UNIDAD"};      // uses commercial units
  CString<2> CTL_EXIST{this, "CTL_EXIST"};        // controls stock
  CString<21> RESERVADO16{this, "RESERVADO16"};
  CString<21> RESERVADO17{this, "RESERVADO17"};
  CString<21> RESERVADO18{this, "RESERVADO18"};
  CString<21> RESERVADO19{this, "RESERVADO19"};
  CString<2> INDCNS{this, "INDCNS"};             // numbers its documents
  CString<17> POLCONTABLE{this, "POLCONTABLE"};  // accounting policy (CUPC)

  Key TRALLAVE{this, "TRALLAVE", {&COMPANIA, &TRANS}, Key::Identity};
  Key TRALLAVE1{this, "TRALLAVE1", {&COMPANIA, &DESCRIPCION}};
  Key TRALLAVE2{this, "TRALLAVE2", {&COMPANIA, &TIPO}};
};
extern thread_local TraTable TRA;

/// The structure elements to which the documents of a transaction type must refer.
struct TrrTable : Table {
  TrrTable() : Table("TRR", "Referencias por Transacción") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};  // where it was entered; it holds for all
  CString<3> TRANS{this, "TRANS"};
  CString<21> INDICE{this, "INDICE"};  // structure element (DTR)

  Key TRRLLAVE{this, "TRRLLAVE", {&COMPANIA, &TRANS, &INDICE}, Key::Identity};
};
extern thread_local TrrTable TRR;

/// The distribution routes of a warehouse.
struct PorcTable : Table {
  PorcTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<21> PROCESO{this, "PROCESO"};  // the route's code
  CString<51> DESCRIPCION{this, "DESCRIPCION"};

  Key PORCLLAVE{this, "PORCLLAVE", {&COMPANIA, &BODEGA, &PROCESO}, Key::Identity};
};
extern thread_local PorcTable PORC;

/// The lines of a route: its steps, each with the structure values to which it applies.
struct PoreTable : Table {
  PoreTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<21> PROCESO{this, "PROCESO"};
  CString<5> PRIORIDAD{this, "PRIORIDAD"};  // orders the steps: "0001", "0006"
  CString<21> UBICACION{this, "UBICACION"};
  CString<21> CCOSTO{this, "CCOSTO"};
  CString<21> AREA{this, "AREA"};
  CString<21> DPTO{this, "DPTO"};
  CString<21> GRUPO{this, "GRUPO"};
  CString<21> SUBGRUPO{this, "SUBGRUPO"};
  CString<21> SECCION{this, "SECCION"};
  CString<21> SUCURSAL{this, "SUCURSAL"};
  CString<21> PROYECTO{this, "PROYECTO"};

  Key PORELLAVE{this, "PORELLAVE", {&COMPANIA, &BODEGA, &PROCESO, &PRIORIDAD}, Key::Identity};
};
extern thread_local PoreTable PORE;

/// The transaction types of a route line.
struct PorpTable : Table {
  PorpTable() : Table("PORP", "Transacciones por Ruta") {}

  CString<41> CNSPORP{this, "CNSPORP"};  // generated from the clock, so not unique alone
  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<21> PROCESO{this, "PROCESO"};
  CString<5> PRIORIDAD{this, "PRIORIDAD"};
  CString<3> TRANS{this, "TRANS"};

  Key PORPLLAVE{this, "PORPLLAVE", {&COMPANIA, &BODEGA, &PROCESO, &PRIORIDAD, &CNSPORP, &TRANS}, Key::Identity};
};
extern thread_local PorpTable PORP;

/// The routes that an item follows.
struct PoraTable : Table {
  PoraTable() : Table("PORA", "Rutas por Artículo") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<17> ARTICULO{this, "ARTICULO"};
  CString<21> PROCESO{this, "PROCESO"};

  Key PORALLAVE{this, "PORALLAVE", {&COMPANIA, &BODEGA, &ARTICULO, &PROCESO}, Key::Identity};
  Key PORALLAVE1{this, "PORALLAVE1", {&COMPANIA, &BODEGA, &PROCESO, &ARTICULO}};
};
extern thread_local PoraTable PORA;

}  // namespace qarn1
