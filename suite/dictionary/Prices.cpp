/*
 * Gives each thread its own price, currency and discount buffers, and links lists and currencies
 * to the prices that use them.
 */
#include "suite/dictionary/Prices.h"

#include "suite/dictionary/Globals.h"

namespace qarn1 {

thread_local LipTable LIP;
thread_local MndTable MND;
thread_local RlpTable RLP;
thread_local DscTable DSC;

LipTable::LipTable() : Table("LIP", "Listas de Precios") {
  autoNumber(CNSLIP);
  hasChildren([]() -> Table& { return RLP; }, {{"LISTA_PRECIOS", "LISTA_PRECIOS"}}, Relation::Restrict);
}

MndTable::MndTable() : Table("MND", "Monedas") {
  hasChildren([]() -> Table& { return RLP; }, {{"MONEDA", "MONEDA_PATRON"}}, Relation::Restrict);
}

RlpTable::RlpTable() : Table("RLP", "Precios por Artículo") {
  autoNumber(CNSRLP);
  // BODEGA, LISTA and MONEDA are second names for the columns given beside them.
  generated(BODEGA, CODIGO_IDENTIFICADOR);
  generated(LISTA, LISTA_PRECIOS);
  generated(MONEDA, MONEDA_PATRON);
  // The company is read when the primer runs, not at construction.
  primeWith([this] {
    COMPANIA = GLO.CIAUSR;
    CODIGO_USO = "Articulo";
  });
}

}  // namespace qarn1
