/*
 * Lays out the form of a transaction type, most of whose parameters carry a long tip. The tips
 * only advise: nothing in this layout enforces the usual values they give for entries and exits.
 * The texts stand apart as constants so that the list of fields stays readable.
 */
#include "qarn1/transactions/Windows.h"

namespace qarn1 {
namespace {

// The tips are kept as users know them, slips and all.
constexpr char kPriorityTip[] =
    "Indica en que orden se procesan las transacciones.\n"
    "Debe ser en orden cronologico, pero en caso de\n"
    "una ambiguedad , se deben procesar primero la entradas\n"
    "despues las salidas.\n"
    "Para las Tipo Entrada Indique 01 \n"
    "Para las Tipo Salida    Indique 02 \n"
    "Para las demas use su criterio personal.\n\n";
// Goes with AFEC_COSTO. Adjacent literals join into one string, so a line ends only where \n
// stands; a reworded text has to be broken by hand.
constexpr char kAffectsTip[] =
    "Indicador de que debe afectar.\n"
    "Normalmente :\n"
    "Tipo Entrada - Ambos\n"
    "Tipo Salida    - Ambos\n"
    "Demas          - Use su criterio";
// Goes with IND_UNIDAD. The conversion to warehouse units that it describes is not done by this
// window, which just stores the mark.
constexpr char kUnitsTip[] =
    "Para algunas entradas es util que se hagan en\n"
    "unidades Comerciales.\n"
    "El sistema internamente convierte costos y cantidad\n"
    "en unidades de Bodega.\n"
    "! Use su criterio.\n"
    "Las Unidades comerciales se relacionan con \n"
    "las Unidades de Bodega por un Factor.\n"
    "Este factor indican cuantas unidades de Bodega\n"
    "corresponden a una unidad Comercial o viceversa.\n";
// Goes with TP_COSTO and explains its three choices. A total is brought to a unit cost by dividing
// by the units: 100 for 4 units is 25 each.
constexpr char kCostTypeTip[] =
    "Normamente :\n"
    "Tipo Entrada -  Total o Unitario.\n"
    "Tipo Salida    -  Por el del Articulo., Se puede Recalcular.\n"
    "Como se maneja ?\n"
    "Unitario - Costo por Unidad\n"
    "Total     - Costo total se lleva a Unitario = CostoTotal/ Nro de Unidade\n"
    "Articulo  - El del articulo en el Momento de la \n"
    "                Transaccion. ";
// Goes with IND_R_COSTO, and complements the cost type's tip, which mentions that exits can be
// recalculated.
constexpr char kRecalculateTip[] =
    "Normalmente :\n"
    "Las Salidas   - Si Recalculan el costo.\n"
    "       Siempre y cuando este sea diferente.\n"
    "Las Entradas - No\n"
    "Las Demas    - No";
// Goes with SOL_CANTIDAD; entries and exits normally both ask for a quantity.
constexpr char kQuantityTip[] =
    "Normalmente las Transaciones del Tipo :\n"
    "Salida     - Si .\n"
    "Entradas - Si.\n"
    "Demas    - Use su criterio.";
// Goes with CTL_EXIST. Exits normally check the stock and entries do not, the reverse of the
// supplier mark below, which is meant for entries.
constexpr char kStockTip[] =
    "Normalmente las Transacciones Tipo :\n\n"
    "Salida   - Si, deben controlar la existencia de\n"
    "articulos.\n"
    "Entrada - No\n"
    "Demas  - Use su criterio.";
// Goes with IND_PRV, a single mark that stands for both the supplier and the document.
constexpr char kSupplierTip[] =
    "Para las Transacciones Tipo entrada, normalmente\n"
    "se requiere el Proveedor y el Documento. Si aplica en su caso \n"
    "indique este parametro.";
// Goes with IND_REF. Marking it is not enough: the references themselves are entered in their own
// window, Qarn1011.
constexpr char kReferencesTip[] =
    "Si se quiere saber que articulos se han utilizado \n"
    "en determinado proyecto, centro de Costo ,\n"
    "Ubicacion, Grupo ,Subgrupo,Seccion,Sucursal se deberia indicar este \n"
    "pararametro.\n"
    "Debe Diligenciar las Referencias Correspondientes.\n\n";
// Belongs to the help button and not to a field, so it speaks of the form as a whole.
constexpr char kHelpTip[] =
    "El sistema configura automaticamente cada \n"
    "transaccion.\n\n"
    "Su criterio es muy importante para una optimizacion\n"
    "del sistema.\n";

}  // namespace

/// The form of a transaction type.
Window Qarn1016() {
  // The company is displayed, not typed. Type and priority are separate fields although their
  // codes look alike: FrmVSS tests TIPO for "02" to recognise an exit, while the 01 and 02 of the
  // priority tip are suggestions for the processing order.
  const Controls fields = {
      line({entry(TRA.TRANS, "@s2").prompt("Transacción :").hint("Codigo de la Transacción"), spring(),
            display(TRA.COMPANIA, "@s2")}),
      entry(TRA.DESCRIPCION, "@s40").prompt("Descripcion :").hint("Descripción de la Transaccion para esta Bodega"),
      dropList(TRA.TIPO, kKindChoices).prompt("Tipo de Transacción :").message("Tipo de Transacción").showingUnlisted(),
      entry(TRA.PRIORIDAD, "@s2").prompt("Prioridad :").message("Prioridad de transacción").tip(kPriorityTip),
      dropList(TRA.DB_CR, "DB|CR").prompt("Naturaleza :").message("Naturaleza Contable").tip("Db suma\nCr  resta"),
      dropList(TRA.AFEC_COSTO, "Cantidad|Costo|Ambos|No")
          .prompt("Afectar a :")
          .message("Indicador de que debe afectar.")
          .tip(kAffectsTip),
      check(TRA.IND_UNIDAD, "Maneja Unidades Comerciales ")
          .message("Indicador de manejo de Unidades Comerciales.")
          .tip(kUnitsTip),
      dropList(TRA.TP_COSTO, "Unitario|Total|Articulo")
          .prompt("Tipo de Costo :")
          .message("Tipo de Costo")
          .tip(kCostTypeTip),
      check(TRA.IND_R_COSTO, "Recalcular Costo ?").message("Indicador se Recalcula el Costo.").tip(kRecalculateTip),
      check(TRA.SOL_CANTIDAD, "Solicita Cantidad ?").message("Solicita Cantidad").tip(kQuantityTip),
      check(TRA.CTL_EXIST, "Controla Existencias ?").message("Controla Existencias ?").tip(kStockTip),
      check(TRA.INDCNS, "Maneja Consecutivo ? ").hint("Maneja Consecutivo"),
      check(TRA.IND_PRV, "Maneja Proveedor ?").message("Maneja Proveedor").tip(kSupplierTip),
      check(TRA.IND_REF, "Maneja otras Referencias ?").message("Manejar Otras Referencias").tip(kReferencesTip),
      entry(TRA.POLCONTABLE, "@s16")
          .prompt("Politica Contable :")
          .hint("Transaccion Contable")
          .withButton("?CallLookup"),
  };
  // Built by hand, because the help button needs its own tip. The line stays outside the pane,
  // below the tab, and OK is the default button.
  const Control buttons =
      line({spring(), acceptButton("?OK").asDefault(), closeButton("?Cancel"), helpButton().tip(kHelpTip)});
  return window("Registro de Transacciones por Bodega", {pane("?CurrentTab", "?TAB1", "General", fields), buttons});
}

}  // namespace qarn1
