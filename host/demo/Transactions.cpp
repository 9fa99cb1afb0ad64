/*
 * Fills the demo's transaction types, then the processes whose steps use them. Both helpers hand
 * insertRows a table, a list of its fields and rows of texts, and in two calls a function for
 * fields that no column gives. The rows refer to one another by code alone, so a code such as EC
 * must be spelled the same among the types and in the steps.
 */
#include "suite/dictionary/Transactions.h"

#include <fmt/format.h>

#include "host/demo/Rows.h"
#include "host/demo/Subjects.h"

namespace qarn1::demo {
namespace {

void fillTypes() {
  // Values go with the fields by position, so a new field needs a value at the same place in each
  // row. In RP the third to sixth values give TIPO 05, PRIORIDAD 02, AFEC_COSTO Am and DB_CR CR.
  // CTL_EXIST is 1 in just the rows that have CR.
  insertRows(TRA,
             {&TRA.TRANS, &TRA.DESCRIPCION, &TRA.TIPO, &TRA.PRIORIDAD, &TRA.AFEC_COSTO, &TRA.DB_CR, &TRA.IND_REF,
              &TRA.IND_PRV, &TRA.SOL_COSTO, &TRA.IND_R_COSTO, &TRA.TP_COSTO, &TRA.CTL_EXIST, &TRA.POLCONTABLE},
             {
                 {"AJ", "Ajuste por conteo físico", "06", "01", "Am", "DB", "0", "0", "0", "0", "A", "0", "TR-AJUSTE"},
                 {"CV", "Compra en vía", "07", "03", "Am", "DB", "0", "1", "0", "0", "A", "0", "TR-COMPRA"},
                 {"DI", "Devolución de producción", "04", "01", "Co", "DB", "0", "0", "0", "0", "A", "0", "TR-CONSUMO"},
                 {"EC", "Entrada por compra", "01", "01", "Am", "DB", "0", "1", "1", "0", "U", "0", "TR-COMPRA"},
                 {"EP", "Entrada de producción", "01", "01", "Am", "DB", "1", "0", "1", "0", "T", "0", "TR-CONSUMO"},
                 {"RM", "Recibo de mercancía", "08", "01", "Am", "DB", "0", "1", "1", "0", "U", "0", "TR-COMPRA"},
                 {"RP", "Rechazo a proveedor", "05", "02", "Am", "CR", "0", "1", "0", "0", "A", "1", "TR-COMPRA"},
                 {"SM", "Solicitud de materiales", "03", "02", "Am", "CR", "0", "0", "0", "1", "A", "1", "TR-CONSUMO"},
                 {"SP", "Salida a producción", "02", "02", "Am", "CR", "1", "0", "0", "1", "A", "1", "TR-CONSUMO"},
                 {"SV", "Salida por venta", "02", "02", "Am", "CR", "0", "0", "0", "1", "A", "1", "TR-VENTA"},
             },
             [] {
               // These three are equal for all the types here, so they need no column.
               TRA.SOL_CANTIDAD = "1";
               TRA.IND_UNIDAD = "0";
               TRA.INDCNS = "1";
             });
  // SP has two rows, so only TRANS and INDICE together tell the rows apart.
  insertRows(TRR, {&TRR.TRANS, &TRR.INDICE}, {{"EP", "Ccosto"}, {"SP", "Ccosto"}, {"SP", "Depto"}});
}

void fillRoutes() {
  insertRows(PORC, {&PORC.PROCESO, &PORC.DESCRIPCION},
             {
                 {"DESPACHO", "Despacho a clientes"},
                 {"PRODUCCION", "Dispensación y fabricación"},
                 {"RECEPCION", "Recepción y análisis de materiales"},
             });
  // PROCESO and PRIORIDAD together name a step. The leading zeros make the order as text the same
  // as the order as numbers.
  insertRows(PORE,
             {&PORE.PROCESO, &PORE.PRIORIDAD, &PORE.UBICACION, &PORE.CCOSTO, &PORE.AREA, &PORE.DPTO, &PORE.SUCURSAL},
             {
                 {"DESPACHO", "0001", "BOG", "30", "LOG", "ALM", "1"},
                 {"DESPACHO", "0006", "MED", "30", "LOG", "ALM", "2"},
                 {"PRODUCCION", "0001", "BOG", "15", "LOG", "ALM", "1"},
                 {"PRODUCCION", "0006", "BOG", "15", "PRD", "SOL", "1"},
                 {"RECEPCION", "0001", "BOG", "15", "LOG", "ALM", "1"},
                 {"RECEPCION", "0006", "BOG", "20", "CAL", "", "1"},
             });

  const Month month(-kMonthsOfHistory);
  int clock = 3'240'001;
  // The counter is captured by reference and goes up with each call, as the other parts of the
  // identifier stay the same. With one call a row, the nine rows end in 3240001 to 3240009.
  const auto identify = [&] {
    PORP.CNSPORP = fmt::format("{}#{}###{}#{}#01#{}", kCompany, kSite, month.yearText(), month.monthText(), clock++);
  };
  // Each PROCESO and PRIORIDAD pair is one that PORE has. A step can take several transactions:
  // PRODUCCION 0001 has both SM and SP.
  insertRows(PORP, {&PORP.PROCESO, &PORP.PRIORIDAD, &PORP.TRANS},
             {
                 {"DESPACHO", "0001", "SV"},
                 {"DESPACHO", "0006", "SV"},
                 {"PRODUCCION", "0001", "SM"},
                 {"PRODUCCION", "0001", "SP"},
                 {"PRODUCCION", "0006", "EP"},
                 {"PRODUCCION", "0006", "DI"},
                 {"RECEPCION", "0001", "RM"},
                 {"RECEPCION", "0006", "EC"},
                 {"RECEPCION", "0006", "RP"},
             },
             identify);
  // An article can belong to several processes, as MP001 does, so the pair is what must not
  // repeat.
  insertRows(PORA, {&PORA.ARTICULO, &PORA.PROCESO},
             {
                 {"EQ001", "RECEPCION"},
                 {"ME003", "RECEPCION"},
                 {"MP001", "PRODUCCION"},
                 {"MP001", "RECEPCION"},
                 {"MP002", "RECEPCION"},
                 {"PT001", "DESPACHO"},
                 {"PT001", "PRODUCCION"},
                 {"PT002", "DESPACHO"},
                 {"PT003", "DESPACHO"},
                 {"SE001", "PRODUCCION"},
             });
}

}  // namespace

void fillTransactions() {
  fillTypes();
  fillRoutes();
}

}  // namespace qarn1::demo
