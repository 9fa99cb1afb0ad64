#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// Third parties of every kind: suppliers, clients, employers. The rest of the suite keeps them.
struct ProTable : Table {
  ProTable();

  Long CNSPRO{this, "CNSPRO"};  // internal number
  CString<21> IDTERCERO{this, "IDTERCERO"};
  CString<201> RAZONSOCIAL{this, "RAZONSOCIAL"};
  CString<21> NIT{this, "NIT"};  // tax identification
  CString<2> DV{this, "DV"};     // its check digit
  CString<161> DIRECCION{this, "DIRECCION"};
  CString<6> CIUDAD{this, "CIUDAD"};
  CString<36> TELEFONOS{this, "TELEFONOS"};
  CString<11> CLASE{this, "CLASE"};           // class (CLA)
  CString<256> CATEGORIA{this, "CATEGORIA"};  // a text in which its category words occur

  Key PROLLAVE{this, "PROLLAVE", {&IDTERCERO}, Key::Identity};
  Key PROLLAVE1{this, "PROLLAVE1", {&RAZONSOCIAL}};
};
extern thread_local ProTable PRO;

/// The contacts of a third party.
struct ProtTable : Table {
  ProtTable();

  Long CNSPRO{this, "CNSPRO"};
  Long CNSPROT{this, "CNSPROT"};  // internal number
  CString<21> IDCONTACTO{this, "IDCONTACTO"};
  CString<161> NOMBRE{this, "NOMBRE"};
  CString<31> DIRECCION{this, "DIRECCION"};
  CString<36> TELEFONO{this, "TELEFONO"};
  CString<2> SEXO{this, "SEXO"};
  CString<101> EMAIL{this, "EMAIL"};

  Key PROTLLAVE{this, "PROTLLAVE", {&CNSPRO, &CNSPROT}, Key::Identity};
};
extern thread_local ProtTable PROT;

/// The credit limits of a client.
struct PcuTable : Table {
  PcuTable() : Table("PCU", "Cupos de Crédito") {}

  CString<21> IDTERCERO{this, "IDTERCERO"};
  Short CUPO{this, "CUPO"};  // the limit's number
  Real MONTO{this, "MONTO"};
  Real ACUM_UTIL{this, "ACUM_UTIL"};  // amount used

  Key PCULLAVE{this, "PCULLAVE", {&IDTERCERO, &CUPO}, Key::Identity};
};
extern thread_local PcuTable PCU;

/// The branches of an employer.
struct SceTable : Table {
  SceTable();

  Long CNSSCE{this, "CNSSCE"};  // internal number
  Long CNSPRO{this, "CNSPRO"};
  CString<21> IDTERCERO{this, "IDTERCERO"};
  CString<21> IDSUCURSAL{this, "IDSUCURSAL"};
  CString<151> DESCRIPCION{this, "DESCRIPCION"};
  CString<156> DIR_TRABAJO{this, "DIR_TRABAJO"};  // work address

  Key SCELLAVE{this, "SCELLAVE", {&CNSPRO, &IDSUCURSAL}, Key::Identity};
};
extern thread_local SceTable SCE;

/// Classes of third parties.
struct ClaTable : Table {
  ClaTable();

  CString<11> CLASE{this, "CLASE"};
  CString<46> DESCRIPCION{this, "DESCRIPCION"};

  Key CLALLAVE{this, "CLALLAVE", {&CLASE}, Key::Identity};
};
extern thread_local ClaTable CLA;

/// Classes of identity documents.
struct DctTable : Table {
  DctTable() : Table("DCT", "Clases de Documentos") {}

  CString<7> CLASE_DCTO{this, "CLASE_DCTO"};
  CString<31> DESCRIPCION{this, "DESCRIPCION"};

  Key DCTLLAVE{this, "DCTLLAVE", {&CLASE_DCTO}, Key::Identity};
};
extern thread_local DctTable DCT;

/// Employees.
struct FunTable : Table {
  FunTable();

  CString<21> IDFUNCIONARIO{this, "IDFUNCIONARIO"};
  CString<21> RESERVADO2{this, "RESERVADO2"};
  CString<161> APELLIDO{this, "APELLIDO"};
  CString<161> NOMBRE{this, "NOMBRE"};
  CString<21> RESERVADO5{this, "RESERVADO5"};
  CString<21> RESERVADO6{this, "RESERVADO6"};
  CString<21> RESERVADO7{this, "RESERVADO7"};
  CString<21> RESERVADO8{this, "RESERVADO8"};
  CString<21> RESERVADO9{this, "RESERVADO9"};
  CString<21> RESERVADO10{this, "RESERVADO10"};
  CString<21> RESERVADO11{this, "RESERVADO11"};
  CString<21> RESERVADO12{this, "RESERVADO12"};
  CString<21> RESERVADO13{this, "RESERVADO13"};
  CString<21> RESERVADO14{this, "RESERVADO14"};
  CString<21> RESERVADO15{this, "RESERVADO15"};
  CString<21> RESERVADO16{this, "RESERVADO16"};
  CString<21> RESERVADO17{this, "RESERVADO17"};
  CString<21> RESERVADO18{this, "RESERVADO18"};
  CString<21> RESERVADO19{this, "RESERVADO19"};
  CString<256> CATEGORIA{this, "CATEGORIA"};  // such as "(Vendedor,Comprador)"

  Key FUNLLAVE{this, "FUNLLAVE", {&IDFUNCIONARIO}, Key::Identity};
  Key FUNLLAVE1{this, "FUNLLAVE1", {&NOMBRE}};
};
extern thread_local FunTable FUN;

/// The supply groups of a warehouse.
struct GsaTable : Table {
  GsaTable();

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<5> UPG{this, "UPG"};  // the group's code
  CString<61> DESCRIPCION{this, "DESCRIPCION"};
  CString<21> COMPRADOR{this, "COMPRADOR"};  // buyer (FUN)

  Key GSALLAVE{this, "GSALLAVE", {&COMPANIA, &BODEGA, &UPG}, Key::Identity};
};
extern thread_local GsaTable GSA;

/// The suppliers of a supply group.
struct GsapTable : Table {
  GsapTable() : Table("GSAP", "Proveedores del Grupo") {}

  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<5> UPG{this, "UPG"};
  CString<21> IDTERCERO{this, "IDTERCERO"};
  Real INDICE{this, "INDICE"};  // the supplier's rating within the group

  Key GSAPLLAVE{this, "GSAPLLAVE", {&COMPANIA, &BODEGA, &UPG, &IDTERCERO}, Key::Identity};
};
extern thread_local GsapTable GSAP;

}  // namespace qarn1
