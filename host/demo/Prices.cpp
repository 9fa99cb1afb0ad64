/*
 * Writes the currencies, discounts and price lists, and then four prices for each finished
 * product, all derived from its one price in kBasePrices. The lists and the items must be stored
 * before the prices, because completePrice fetches both by the codes in the RLP row being built.
 */
#include "suite/dictionary/Prices.h"

#include <cmath>

#include "host/demo/Rows.h"
#include "host/demo/Subjects.h"
#include "suite/dictionary/Items.h"

namespace qarn1::demo {
namespace {

/// The general price of each finished product, in pesos.
struct BasePrice {
  const char* item;
  double pesos;
};

constexpr BasePrice kBasePrices[] = {
    {"PT001", 6900}, {"PT002", 4200}, {"PT003", 7800}, {"PT004", 14500}, {"PT005", 6300},
    {"PT006", 2100}, {"PT007", 4800}, {"PT008", 5400}, {"PT009", 5200},
};
constexpr double kPesosPerDollar = 4000;

/// A price belongs to its item or, in a list that is held by warehouse, to the warehouse.
void completePrice() {
  // insertRows has already set the list and the item code of this price, so they can serve as keys
  // here.
  fetchByCode(LIP.LISTA_PRECIOS, RLP.LISTA_PRECIOS);
  fetchByCode(ART.ARTICULO, RLP.CODIGO_ITEM);
  RLP.CNSLIP = LIP.CNSLIP;
  RLP.DESCRIPCION_ITEM = ART.DESCRIPCION;
  // Of the four lists only list 4 is held by Bodega. Its prices get the warehouse code, while the
  // others get the item's own code as IDENTIFICADOR.
  if (LIP.IDENTIFICADOR == "Bodega") {
    RLP.IDENTIFICADOR = LIP.IDENTIFICADOR;
    RLP.CODIGO_IDENTIFICADOR = kWarehouse;
  } else {
    RLP.IDENTIFICADOR = ART.ARTICULO;
  }
}

}  // namespace

void fillPrices() {
  insertRows(MND, {&MND.MONEDA, &MND.DESCRIPCION},
             {
                 {"COP", "Peso colombiano"},
                 {"EUR", "Euro"},
                 {"USD", "Dólar estadounidense"},
             });
  insertRows(DSC, {&DSC.DSCTO, &DSC.DESCRIPCION, &DSC.PORCENT},
             {
                 {1, "Pronto pago", 3},
                 {2, "Por volumen", 7.5},
                 {3, "Institucional", 12},
                 {4, "Próximo a vencer", 40},
             });
  insertRows(LIP, {&LIP.LISTA_PRECIOS, &LIP.IDENTIFICADOR, &LIP.TIPO_DEPENDENCIA, &LIP.TRC_ADM},
             {
                 {"1", "Contratos", "NA", "Precio general"},
                 {"2", "Contratos", "Estructura", "Clínicas y hospitales"},
                 {"3", "Contratos", "NA", "Exportación"},
                 {"4", "Bodega", "NA", "Venta de mostrador"},
             },
             [] {
               LIP.USO = "A";
               LIP.TIPO_ITEMS = "A";
               // Priming sets a field named COMPANIA but not this one.
               LIP.CDGCIA = kCompany;
             });
  // PT001 at 6900 pesos gives 6072 in list 2, 1.73 dollars in list 3 and 8280 in list 4. The
  // dollar price is rounded to whole cents: 690000 / 4000 is 172.5, which rounds to 173.
  for (const auto& [item, pesos] : kBasePrices) {
    insertRows(RLP, {&RLP.CODIGO_ITEM, &RLP.LISTA_PRECIOS, &RLP.MONEDA_PATRON, &RLP.PRECIO},
               {
                   {item, "1", "COP", pesos},
                   {item, "2", "COP", pesos * 88 / 100},
                   {item, "3", "USD", std::round(pesos * 100 / kPesosPerDollar) / 100},
                   {item, "4", "COP", pesos * 120 / 100},
               },
               completePrice);
  }
}

}  // namespace qarn1::demo
