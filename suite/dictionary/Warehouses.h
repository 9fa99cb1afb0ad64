#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// The warehouses of each company.
struct BdgTable : Table {
  BdgTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<41> DESCRIPCION{this, "DESCRIPCION"};
  CString<2> TIPO_COSTO{this, "TIPO_COSTO"};  // "H" historic cost, "S" standard cost
  CString<21> RESERVADO5{this, "RESERVADO5"};
  CString<21> RESERVADO6{this, "RESERVADO6"};
  CString<21> RESERVADO7{this, "RESERVADO7"};
  CString<21> UBICACION{this, "UBICACION"};  // a value of the structure element "Ubicaciones"
  CString<21> RESERVADO9{this, "RESERVADO9"};
  CString<21> CBTE_NORMAL{this, "CBTE_NORMAL"};  // voucher class of its movements (CBT)
  CString<3> DB_CR{this, "DB_CR"};               // accounting nature
  CString<21> RESERVADO12{this, "RESERVADO12"};
  CString<21> RESERVADO13{this, "RESERVADO13"};
  CString<21> RESERVADO14{this, "RESERVADO14"};
  CString<21> RESERVADO15{this, "RESERVADO15"};
  CString<21> RESERVADO16{this, "RESERVADO16"};
  CString<21> RESERVADO17{this, "RESERVADO17"};
  CString<21> RESERVADO18{this, "RESERVADO18"};
  CString<21> CCOSTO{this, "CCOSTO"};   // cost centre
  CString<3> MBODEGA{this, "MBODEGA"};  // model warehouse

  Key BDGLLAVE{this, "BDGLLAVE", {&COMPANIA, &BODEGA}, Key::Identity};
  Key BDGLLAVE1{this, "BDGLLAVE1", {&COMPANIA, &BODEGA}};
};
extern thread_local BdgTable BDG;

/// The inventory periods of a warehouse, one for each month.
struct CaiTable : Table {
  CaiTable() : Table("CAI", "Períodos de Inventario") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<5> ANO{this, "ANO"};
  CString<3> MES{this, "MES"};  // "01" to "12"
  CString<16> DESCRIPCION{this, "DESCRIPCION"};
  Date F_INI{this, "F_INI"};          // first day
  Date F_FIN{this, "F_FIN"};          // last day
  CString<2> ESTADO{this, "ESTADO"};  // blank while the period is open

  Key CAILLAVE{this, "CAILLAVE", {&COMPANIA, &BODEGA, &ANO, &MES}, Key::Identity};
  Key CAILLAVE1{this, "CAILLAVE1", {&COMPANIA, &BODEGA, &DESCRIPCION}};
};
extern thread_local CaiTable CAI;

/// Groupings: named sets of items or of transaction types.
struct AatTable : Table {
  AatTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<21> AGRUPACION{this, "AGRUPACION"};
  CString<31> DESCRIPCION{this, "DESCRIPCION"};
  CString<2> TIPO{this, "TIPO"};  // "A" items, "T" transaction types

  Key AATLLAVE{this, "AATLLAVE", {&COMPANIA, &BODEGA, &AGRUPACION}, Key::Identity};
  Key AATLLAVE2{this, "AATLLAVE2", {&COMPANIA, &BODEGA, &DESCRIPCION}};
};
extern thread_local AatTable AAT;

/// The components of a grouping.
struct AaiTable : Table {
  AaiTable() : Table("AAI", "Componentes de Agrupaciones") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<21> AGRUPACION{this, "AGRUPACION"};
  CString<17> REFERENCIA{this, "REFERENCIA"};  // an item or a transaction type, by the grouping's type
  CString<2> SIGNO{this, "SIGNO"};             // "+" or "-"

  Key AAILLAVE{this, "AAILLAVE", {&COMPANIA, &BODEGA, &AGRUPACION, &REFERENCIA}, Key::Identity};
};
extern thread_local AaiTable AAI;

/// The exit-request parameters of a warehouse code, whatever its company. Flags hold "1" when set.
struct VssTable : Table {
  VssTable() : Table("VSS", "Parámetros de Solicitudes de Salida") {}

  CString<3> BODEGA{this, "BODEGA"};
  Long RESERVADO2{this, "RESERVADO2"};
  CString<3> TRANS{this, "TRANS"};  // transaction type of an exit request
  Long RESERVADO4{this, "RESERVADO4"};
  CString<21> COMPROBANTE{this, "COMPROBANTE"};     // voucher class (CBT)
  CString<2> INDSOPORTE{this, "INDSOPORTE"};        // print the supporting document
  CString<2> INDMSJMIN{this, "INDMSJMIN"};          // warn of minimum stock
  CString<2> INDSLCBODEGA{this, "INDSLCBODEGA"};    // the warehouse may be chosen
  CString<2> INDENTREGABDG{this, "INDENTREGABDG"};  // other warehouses may deliver
  CString<3> TRANSDEV{this, "TRANSDEV"};            // transaction type of a return

  Key VSSLLAVE{this, "VSSLLAVE", {&BODEGA}, Key::Identity};
};
extern thread_local VssTable VSS;

/// Receives, as texts, the rows of a statement whose result fits no table.
struct WdumTable : Table {
  WdumTable();

  CString<61> C1{this, "C1"};
  CString<61> C2{this, "C2"};
  CString<61> C3{this, "C3"};
  CString<61> C4{this, "C4"};
  CString<61> C5{this, "C5"};
  CString<61> C6{this, "C6"};
  CString<61> C7{this, "C7"};
  CString<61> C8{this, "C8"};
  CString<61> C9{this, "C9"};
  CString<61> C10{this, "C10"};
};
extern thread_local WdumTable WDUM;

}  // namespace qarn1
