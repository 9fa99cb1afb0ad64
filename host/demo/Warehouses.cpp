/*
 * Fills the demo's warehouses, the link between a transaction and its return, the monthly periods
 * and the groupings with their members. The periods move with the current month, while the rest is
 * fixed. Codes such as PT001, EC and SP must match those of the articles and transactions that
 * they refer to.
 */
#include "suite/dictionary/Warehouses.h"

#include "host/demo/Rows.h"
#include "host/demo/Subjects.h"

namespace qarn1::demo {
namespace {

/// A year of periods up to next month. Those before last month are closed.
void fillPeriods() {
  // Twelve periods: in June they run from August of the year before to July. The nine from -10 to
  // -2 get C, and the last three a blank ESTADO.
  for (int fromNow = -10; fromNow <= 1; ++fromNow) {
    const Month month(fromNow);
    insertRows(CAI, {&CAI.ANO, &CAI.MES, &CAI.DESCRIPCION, &CAI.F_INI, &CAI.F_FIN, &CAI.ESTADO},
               {{month.yearText(), month.monthText(), month.monthText() + " del Ano " + month.yearText(), month.day(1),
                 month.lastDay(), fromNow < -1 ? "C" : ""}});
  }
}

void fillGroupings() {
  insertRows(AAT, {&AAT.AGRUPACION, &AAT.DESCRIPCION, &AAT.TIPO},
             {
                 {"DOLO", "Analgésicos", "A"},
                 {"ANTB", "Antibióticos", "A"},
                 {"COMP", "Compras netas", "T"},
                 {"CONS", "Consumo neto de producción", "T"},
             });
  // The grouping's TIPO tells what REFERENCIA names: an article for A, a transaction for T. SIGNO
  // lets returns count against their opposite, so in COMP an EC of 100 and an RP of 20 would net
  // 80.
  insertRows(AAI, {&AAI.AGRUPACION, &AAI.REFERENCIA, &AAI.SIGNO},
             {
                 {"DOLO", "PT001", "+"},
                 {"DOLO", "PT002", "+"},
                 {"DOLO", "PT003", "+"},
                 {"ANTB", "PT004", "+"},
                 {"ANTB", "PT005", "+"},
                 {"COMP", "EC", "+"},
                 {"COMP", "RP", "-"},
                 {"CONS", "SP", "+"},
                 {"CONS", "DI", "-"},
             });
}

}  // namespace

void fillWarehouses() {
  // Only the first has anything in it, which leaves the others for trying the duplication.
  insertRows(
      BDG,
      {&BDG.BODEGA, &BDG.DESCRIPCION, &BDG.TIPO_COSTO, &BDG.UBICACION, &BDG.CBTE_NORMAL, &BDG.CCOSTO, &BDG.MBODEGA},
      {
          {"01", "Planta principal", "H", "BOG", "ENT", "15", ""},
          {"02", "Centro de distribución Medellín", "H", "MED", "TRS", "30", "01"},
          {"03", "Depósito Cali", "S", "CLO", "TRS", "30", "01"},
      },
      [] { BDG.DB_CR = "DB"; });
  // Pairs the issue SP with DI, the transaction that returns it.
  insertRows(VSS,
             {&VSS.TRANS, &VSS.TRANSDEV, &VSS.COMPROBANTE, &VSS.INDSOPORTE, &VSS.INDMSJMIN, &VSS.INDSLCBODEGA,
              &VSS.INDENTREGABDG},
             {
                 {"SP", "DI", "SAL", "1", "1", "0", "0"},
             });
  fillPeriods();
  fillGroupings();
}

}  // namespace qarn1::demo
