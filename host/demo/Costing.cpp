/*
 * Fills the demonstration's formulations: a POCO row for each product with its batch size and
 * instructions, and a POCI row for each component. completeLine() derives the rest of each
 * component row from the item itself, so the items must already be in the database when
 * fillCosting() runs. A component can have a formulation of its own, which gives products several
 * levels deep.
 */
#include "suite/dictionary/Costing.h"

#include "host/demo/Rows.h"
#include "host/demo/Subjects.h"
#include "suite/dictionary/Items.h"

namespace qarn1::demo {
namespace {

/// A line takes its unit from the component, which is a sub-product when it is itself a compound item.
void completeLine(const char* product) {
  // The fetch comes first, as the unit and the type below are read from the ART row it loads.
  // ARTICULOP is the component and ARTICULO the product it goes into, which is easy to swap.
  fetchByCode(ART.ARTICULO, POCI.ARTICULOP);
  POCI.ARTICULO = product;
  POCI.TIPO = "I";
  POCI.UNIDAD = ART.UND;
  // The mark comes from the item's type and not from its formulation, so PT001 can be inserted
  // before SE002, its sub-product.
  POCI.SUBPRODUCTO = ART.TIPO == "C" ? "1" : "0";
}

/// Each of `lines` is a component and its quantity for one batch.
void insertFormulation(const char* item, double batch, const std::vector<Row>& lines, const char* instructions) {
  insertRows(POCO, {&POCO.ARTICULO, &POCO.TIPO, &POCO.CANTIDAD, &POCO.INSTRUCCIONES},
             {{item, "I", batch, instructions}});
  // The rows supply only component and quantity. The callback adds product, type, unit and
  // sub-product mark to each one.
  insertRows(POCI, {&POCI.ARTICULOP, &POCI.CANTIDAD}, lines, [item] { completeLine(item); });
}

}  // namespace

void fillCosting() {
  // Three levels: the box holds tablets, which are pressed from granules.
  insertFormulation("PT001", 1000, {{"SE002", 100}, {"ME001", 4}, {"ME002", 18}, {"ME003", 1000}, {"ME009", 1000}},
                    "Verificar el despeje de la línea.\n"
                    "Sellar los blísteres de 10 tabletas a 180 °C y probar su hermeticidad cada media hora.\n"
                    "Empacar 10 blísteres y un inserto por caja, y codificar el lote y el vencimiento.");
  // Quantities are for the whole batch, so levels scale by proportion. PT001 makes 1000 boxes of
  // 10 blisters of 10 tablets, 100,000 in all, and takes 100 of SE002, which is thus counted in
  // thousands. SE002 in turn takes 57 of SE001, half of that batch of 114.
  insertFormulation("SE002", 100, {{"SE001", 57}, {"MP011", 2.5}, {"MP012", 0.5}},
                    "Mezclar el granulado con la celulosa y lubricar durante 3 minutos.\n"
                    "Comprimir a 600 mg por tableta.");
  // The batch of 114 is 100 + 10 + 4; the 20 of MP017 are not part of the yield.
  insertFormulation("SE001", 114, {{"MP001", 100}, {"MP010", 10}, {"MP013", 4}, {"MP017", 20}},
                    "Granular con la solución de povidona.\n"
                    "Secar a 50 °C y tamizar.");

  insertFormulation("PT002", 1000,
                    {{"SE003", 115}, {"MP001", 3.6}, {"MP016", 0.4}, {"ME004", 1000}, {"ME005", 1000}, {"ME006", 1000}},
                    "Disolver el principio activo en el jarabe base, saborizar, filtrar y envasar.");
  // Here the components add up to the batch, 130 + 70 = 200, and PT002 takes 115 of it.
  insertFormulation("SE003", 200, {{"MP015", 130}, {"MP017", 70}},
                    "Mezclar durante 20 minutos a temperatura ambiente.");
  // The same arithmetic with other packing: 100 thousand tablets over 2000 boxes of 5 blisters
  // leaves 10 to a blister.
  insertFormulation("PT003", 2000, {{"SE004", 100}, {"ME001", 4}, {"ME002", 18}, {"ME003", 2000}},
                    "Sellar y empacar 5 blísteres por caja.");
  insertFormulation("SE004", 100, {{"MP002", 40}, {"MP011", 8}, {"MP014", 12}, {"MP012", 0.6}},
                    "Mezclar en seco y comprimir.");
  insertFormulation("PT004", 1000,
                    {{"MP003", 28.7}, {"MP012", 0.3}, {"ME008", 50}, {"ME001", 3}, {"ME002", 12}, {"ME003", 1000}},
                    "Encapsular en el área de penicilínicos.");
  insertFormulation("PT009", 1000, {{"MP006", 0.4}, {"MP018", 39.6}, {"ME007", 1000}, {"ME003", 1000}},
                    "Dispersar en la base fundida a 70 °C, enfriar y llenar los tubos.");

  // Further POCO rows for items that already have a formulation, told apart by TIPO: PT001 ends up
  // with "I", "M" and "C". These have no component lines and no instructions. Not every formulated
  // item gets them; SE001 and PT004, for example, keep only their "I" row.
  insertRows(POCO, {&POCO.ARTICULO, &POCO.TIPO, &POCO.CANTIDAD},
             {
                 {"PT001", "M", 420'000},
                 {"PT001", "C", 185'000},
                 {"PT002", "M", 260'000},
                 {"PT002", "C", 120'000},
                 {"PT003", "M", 450'000},
                 {"SE002", "M", 210'000},
             });
}

}  // namespace qarn1::demo
