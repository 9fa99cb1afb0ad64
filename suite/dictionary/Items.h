#pragma once

#include "platform/database/Table.h"

namespace qarn1 {

/// The items of a warehouse.
struct ArtTable : Table {
  explicit ArtTable(std::string_view label = "ART");

  Long CNSART{this, "CNSART"};  // internal number, which a copy in another warehouse shares
  CString<21> COMPANIA{this, "COMPANIA"};
  CString<3> BODEGA{this, "BODEGA"};
  CString<17> ARTICULO{this, "ARTICULO"};
  CString<251> DESCRIPCION{this, "DESCRIPCION"};
  CString<81> PRESENTACION{this, "PRESENTACION"};
  Real PESO_BRUTO{this, "PESO_BRUTO"};
  Real PESO_NETO{this, "PESO_NETO"};
  Real VOLUMEN{this, "VOLUMEN"};
  CString<17> ARANCEL{this, "ARANCEL"};    // customs tariff position
  CString<21> GRUPO{this, "GRUPO"};        // a value of the structure element "Grupos"
  CString<21> SUBGRUPO{this, "SUBGRUPO"};  // a value of the structure element "Subgrupos"
  CString<2> TIPO{this, "TIPO"};           // "U" single, "C" compound
  CString<3> ESTANTE{this, "ESTANTE"};     // shelf (ETN)
  CString<3> CAJON{this, "CAJON"};
  CString<5> UPG{this, "UPG"};  // supply group (GSA)
  CString<16> MARCA{this, "MARCA"};
  CString<5> SINONIMO{this, "SINONIMO"};  // class (GSI)
  CString<5> UND{this, "UND"};            // warehouse unit (UNI)
  CString<5> UND_EPQ{this, "UND_EPQ"};    // packing unit (UEP)
  Real PORCENT{this, "PORCENT"};          // profit percentage
  CString<21> RESERVADO22{this, "RESERVADO22"};
  Real Q_MAXIMO{this, "Q_MAXIMO"};
  Real Q_MINIMO{this, "Q_MINIMO"};
  Real Q_ROP{this, "Q_ROP"};              // reorder point
  CString<2> TIPO_CTL{this, "TIPO_CTL"};  // controlled by "M" minimum or "R" reorder point
  Real TIME_REPOS{this, "TIME_REPOS"};    // replenishment time
  CString<2> CLA_ABC{this, "CLA_ABC"};
  CString<2> CLA_XYZ{this, "CLA_XYZ"};
  CString<21> RESERVADO30{this, "RESERVADO30"};
  CString<2> IND_REFEREN{this, "IND_REFEREN"};   // "1": handles references
  Date F_ULTTRANS{this, "F_ULTTRANS"};           // date of its last transaction
  Short INDLOTE{this, "INDLOTE"};                // 1: lot-controlled
  CString<2> TPMAQ{this, "TPMAQ"};               // "1": a fixed asset
  CString<17> POLCONTABLE{this, "POLCONTABLE"};  // accounting policy (CUPC)
  CString<21> IDALTERNA{this, "IDALTERNA"};
  CString<81> DESCALTERNA{this, "DESCALTERNA"};
  CString<21> RESERVADO38{this, "RESERVADO38"};
  CString<21> RESERVADO39{this, "RESERVADO39"};
  CString<21> RESERVADO40{this, "RESERVADO40"};
  CString<21> RESERVADO41{this, "RESERVADO41"};
  CString<21> RESERVADO42{this, "RESERVADO42"};
  CString<21> RESERVADO43{this, "RESERVADO43"};
  CString<21> RESERVADO44{this, "RESERVADO44"};
  CString<21> RESERVADO45{this, "RESERVADO45"};
  CString<21> GRUPOART{this, "GRUPOART"};        // item group (GRA)
  CString<21> SUBGRUPOART{this, "SUBGRUPOART"};  // item subgroup (ASBG)
  CString<17> IVA{this, "IVA"};                  // a tax code (IPF), or a percentage

  Key ARTLLAVE{this, "ARTLLAVE", {&COMPANIA, &BODEGA, &ARTICULO}, Key::Identity};
  Key ARTLLAVE3{this, "ARTLLAVE3", {&COMPANIA, &BODEGA, &IDALTERNA}};
  Key ARTLLAVE4{this, "ARTLLAVE4", {&COMPANIA, &BODEGA, &DESCALTERNA}};
  Key ARTLLAVE5{this, "ARTLLAVE5", {&COMPANIA, &BODEGA, &DESCRIPCION}};
  Key ARTLLAVE8{this, "ARTLLAVE8", {&COMPANIA, &BODEGA, &PRESENTACION}};
};
extern thread_local ArtTable ART;
/// A second buffer, for reading another item without disturbing ART.
extern thread_local ArtTable A_ART;

}  // namespace qarn1
