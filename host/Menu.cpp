/*
 * Builds the main menu as plain data: sections of choices, each with a label, its texts and an
 * action that opens windows. The small functions at the top turn procedures into such actions, and
 * the actions run long after the menu was built. Windows get their context through shared state,
 * so a choice first has the user pick a row, or sets a global, and only then opens its window.
 * menu() joins the sections once and takes each warehouse requirement from the library's table,
 * and findChoice() searches those sections before it turns to the table itself.
 */
#include "host/Menu.h"

#include "host/Workplace.h"
#include "platform/classes/Request.h"
#include "qarn1/Qarn1.h"
#include "suite/business/CREARVGSD.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Items.h"
#include "suite/dictionary/Parties.h"

namespace qarn1::host {
namespace {

using Action = std::function<void()>;

// Nothing opens here: the call happens when the returned action runs. The procedure is captured by
// copy, so the action can outlive the function that built it.
Action open(WindowProcedure procedure) {
  return [procedure] { call(procedure); };
}

/// For a procedure that expects a row in a buffer.
Action afterPicking(WindowProcedure lookUp, Action then) {
  // The next step runs only if the look-up ends with Response::Completed. If the user closes it
  // without choosing, the action ends there and no window opens on a row left over from earlier.
  return [lookUp, then = std::move(then)] {
    if (call(lookUp, Request::Select) == Response::Completed) then();
  };
}

// The look-up is SlcART, so the procedure given here must be one that works on the item the user
// has just picked.
Action forItem(WindowProcedure procedure) { return afterPicking(SlcART, open(procedure)); }

/// For a procedure that reads a global, which other windows may have left with anything.
Action with(Field& global, std::string_view value, Action then) {
  // The global is held by reference and the value as a view, so both must last as long as the
  // menu; the callers pass members of GLO and string literals. The assignment belongs inside the
  // action, because several choices share one global: if it were made while the menu is built, the
  // last choice built would decide for all of them. The global keeps its value afterwards.
  return [&global, value, then = std::move(then)] {
    global = value;
    then();
  };
}

// Reads ART.ARTICULO when it runs, so it must follow a completed SlcART. CREARVGSD comes first and
// decides: on zero the window does not open.
void itemVariables() {
  if (CREARVGSD("Articulos", ART.ARTICULO.text()) != 0) call(BrwVGSDART);
}

// The counterpart for a third party: it relies on the row that SlcPRO left in PRO, and stops in
// the same way when CREARVGSD answers zero.
void thirdPartyVariables() {
  if (CREARVGSD("Tercero", PRO.IDTERCERO.text()) != 0) call(BrwVGSDPRO);
}

// Works on its own copy, so a choice can be marked inside a braced list. Written directly, the
// flag would also require a value for warehouse, the field before it, which is filled in later.
MenuChoice apart(MenuChoice choice) {
  choice.startsGroup = true;
  return choice;
}

// The label names the procedure that the choice is about, not the first one it calls. "WinDatART"
// runs SlcART first, yet keeps its own label, since the table and findChoice() are searched by
// label.
MenuSection items() {
  return {
      "&Artículos",
      {{"BrwART", "&Maestro de artículos", "Los artículos de la bodega y sus datos complementarios", open(BrwART)},
       {"BrwARTFLA", "Maestro por &estructura", "Los mismos, con grupo y subgrupo de la estructura", open(BrwARTFLA)},
       {"SlcART", "&Consulta de artículos", "Búsqueda por código, descripción o presentación", open(SlcART)},
       {"WinDatART", "&Datos complementarios…", "Descripciones, precios, costeo, rutas y variables de un artículo",
        forItem(WinDatART)},
       apart({"WinRegCOI", "Contabilización &global", "Asigna una política contable a muchos artículos",
              open(WinRegCOI)})}};
}

// SlcAATg stands here three times under one label and differs only in the filter. findChoice()
// stops at the first match, so the order decides that the label alone leads to "Todas las
// agrupaciones".
MenuSection warehouses() {
  return {
      "&Bodegas",
      {warehouseChoice(),
       {"BrwBDG", "&Bodegas", "Las bodegas de la compañía", open(BrwBDG)},
       {"BrwVSS", "Parámetros de &solicitudes de salida", "Lo que usan las solicitudes de cada bodega", open(BrwVSS)},
       apart({"BrwCAI", "&Períodos de inventario", "Los meses de la bodega", open(BrwCAI)}),
       {"SlcCAIa", "Períodos &abiertos", "Consulta", open(SlcCAIa)},
       {"SlcCAIc", "Períodos ce&rrados", "Consulta", open(SlcCAIc)},
       {"SlcCAIg", "&Todos los períodos", "Consulta", open(SlcCAIg)},
       apart({"BrwAAT", "A&grupaciones", "Conjuntos de artículos o de transacciones que suman o restan", open(BrwAAT)}),
       {"SlcAATg", "T&odas las agrupaciones", "Consulta", with(GLO.FILTRADO, "", open(SlcAATg))},
       {"SlcAATg", "Agrupaciones &de artículos", "Consulta", with(GLO.FILTRADO, "A", open(SlcAATg))},
       {"SlcAATg", "Agrupaciones de tra&nsacciones", "Consulta", with(GLO.FILTRADO, "T", open(SlcAATg))}}};
}

// These choices open their windows directly, with no row to pick and no global to set. The letters
// after '&' differ within each section, and a new entry needs one that is still free, or its Alt
// key becomes ambiguous.
MenuSection catalogues() {
  return {
      "&Catálogos",
      {{"BrwUNI", "&Unidades de bodega", "Con sus unidades comerciales", open(BrwUNI)},
       {"BrwUNC", "Unidades c&omerciales", "Factores de conversión de una unidad de bodega", open(BrwUNC)},
       {"BrwUEP", "Unidades de em&paque", "Cajas, estibas y otros empaques", open(BrwUEP)},
       apart(
           {"BrwGSI", "&Clases de artículos", "Con su forma farmacéutica y sus límites de existencias", open(BrwGSI)}),
       {"BrwFFO", "&Formas farmacéuticas", "Tabletas, jarabes y demás", open(BrwFFO)},
       {"BrwETN", "&Estantes", "Dónde se guardan los artículos", open(BrwETN)},
       {"BrwDES", "&Descripciones de artículos", "Qué descripciones alternas puede tener un artículo", open(BrwDES)},
       {"BrwGSA", "&Grupos de suministro", "Con su comprador y sus proveedores", open(BrwGSA)}}};
}

// One look-up serves several roles through GLO.STRING: SlcPROcatg shows suppliers or clients, and
// SlcFUNcatg buyers, sellers or collectors. For the credit limits the nesting matters: with() is
// outermost, so "Cliente" is set before SlcPROcatg runs, and BrwPCU opens only once a client was
// picked. By label alone, SlcPROcatg means suppliers and SlcFUNcatg buyers, as those come first.
MenuSection parties() {
  return {"&Terceros",
          {{"SlcPRO", "&Terceros", "Consulta de todos", open(SlcPRO)},
           {"SlcPROT", "Terceros con sus c&ontactos", "Consulta", open(SlcPROT)},
           {"SlcPROcatg", "&Proveedores", "Consulta", with(GLO.STRING, "Proveedor", open(SlcPROcatg))},
           {"SlcPROcatg", "&Clientes", "Consulta", with(GLO.STRING, "Cliente", open(SlcPROcatg))},
           {"SlcPROEpr", "&Empleadores", "Consulta, con sus sucursales", open(SlcPROEpr)},
           apart({"BrwPCU", "C&upos de crédito…", "Los cupos de un cliente",
                  with(GLO.STRING, "Cliente", afterPicking(SlcPROcatg, open(BrwPCU)))}),
           {"BrwSCE", "&Sucursales…", "Las sucursales de un empleador", afterPicking(SlcPROEpr, open(BrwSCE))},
           {"BrwCLA", "C&lases de terceros", "Cómo se clasifican los terceros", open(BrwCLA)},
           {"BrwDCT", "Clases de &documentos", "Documentos de identidad", open(BrwDCT)},
           apart({"BrwFUN", "&Funcionarios", "Los empleados y sus categorías", open(BrwFUN)}),
           {"SlcFUN", "Todos los fu&ncionarios", "Consulta", open(SlcFUN)},
           {"SlcFUNcatg", "Co&mpradores", "Consulta", with(GLO.STRING, "Comprador", open(SlcFUNcatg))},
           {"SlcFUNcatg", "&Vendedores", "Consulta", with(GLO.STRING, "Vendedor", open(SlcFUNcatg))},
           {"SlcFUNcatg", "Co&bradores", "Consulta", with(GLO.STRING, "Cobrador", open(SlcFUNcatg))}}};
}

// A text that ends in "…" announces that a row must be picked before the window opens. This holds
// across the whole menu, so a choice that gains or loses afterPicking() or forItem() should gain
// or lose the mark too.
MenuSection lots() {
  return {"&Lotes y existencias",
          {{"BrwLIV", "&Lotes", "El registro de lotes de la bodega", open(BrwLIV)},
           {"BrwARTL", "Lotes de un &artículo…", "Todos sus lotes, con existencia y costo", forItem(BrwARTL)},
           {"BrwARTLFLA", "Lotes &con existencia…", "Los lotes de un artículo que tienen saldo", forItem(BrwARTLFLA)},
           {"BrwARTLLIV", "&Trasladar a un lote derivado", "Pasa parte de un lote a otra zona o ubicación",
            open(BrwARTLLIV)},
           apart({"SlcARTSAIg", "&Existencias y costeo", "Existencia actual de cada artículo", open(SlcARTSAIg)}),
           {"SlcARTSAI", "Saldos por &mes", "Los saldos mensuales de cada artículo", open(SlcARTSAI)},
           {"SlcARTSAIL", "Saldos por l&ote", "Los saldos mensuales de cada lote", open(SlcARTSAIL)}}};
}

MenuSection costing() {
  return {"C&osteo",
          {{"BrwPOCO", "&Productos de costeo…", "Formulación, mano de obra y costos indirectos de un artículo",
            forItem(BrwPOCO)},
           {"SlcARTf", "&Formulaciones", "Consulta, con su árbol, su simulación y su reporte", open(SlcARTf)},
           {"SlcPOCO", "Formulación &costeada…", "Lo que cuesta producir un artículo", forItem(SlcPOCO)}}};
}

MenuSection transactions() {
  return {
      "T&ransacciones",
      {{"BrwTRA", "&Tipos de transacción", "Con sus referencias y sus variables", open(BrwTRA)},
       {"SlcTRA", "&Consulta de transacciones", "Búsqueda de un tipo de transacción", open(SlcTRA)},
       apart({"BrwPORC", "&Rutas de distribución", "Con sus líneas y las transacciones de cada línea", open(BrwPORC)}),
       {"BrwPORA", "Rutas de un &artículo…", "Las rutas asignadas a un artículo", forItem(BrwPORA)},
       {"SlcPORC", "Consulta por r&uta", "Cada ruta con sus artículos", open(SlcPORC)},
       {"SlcARTPORC", "Consulta &por artículo", "Cada artículo con sus rutas", open(SlcARTPORC)}}};
}

// The first two choices run a function instead of opening their window directly, because CREARVGSD
// has to be called between the picking and the window. WinDatTRA needs only the picked row.
MenuSection variables() {
  return {"&Variables",
          {{"BrwVGSDART", "De un &artículo…", "Los valores de sus variables", afterPicking(SlcART, itemVariables)},
           {"BrwVGSDPRO", "De un &tercero…", "Los valores de sus variables", afterPicking(SlcPRO, thirdPartyVariables)},
           {"WinDatTRA", "De un tipo de t&ransacción…", "Sus variables y sus referencias",
            afterPicking(SlcTRA, open(WinDatTRA))}}};
}

MenuSection prices() {
  return {"&Precios",
          {{"BrwLIP", "&Listas de precios", "La definición de cada lista", open(BrwLIP)},
           {"BrwRLP", "&Precios de un artículo…", "Su precio en cada lista", forItem(BrwRLP)},
           {"WinChgRLP", "Modificación &automática", "Sube o baja muchos precios a la vez", open(WinChgRLP)},
           apart({"BrwMND", "&Monedas", "Las monedas de los precios", open(BrwMND)}),
           {"BrwDSC", "&Descuentos", "Los porcentajes de descuento", open(BrwDSC)}}};
}

/// Each choice needs the warehouse as its procedure does.
std::vector<MenuSection> withWarehouses(std::vector<MenuSection> sections) {
  // Both loops go by reference, since the choices are amended in place. A label that the table
  // does not have keeps the default, Warehouse::Needed, which is the stricter answer.
  for (MenuSection& section : sections) {
    for (MenuChoice& choice : section.choices) {
      if (const ProcedureEntry* procedure = findProcedure(choice.label)) choice.warehouse = procedure->warehouse;
    }
  }
  return sections;
}

}  // namespace

const std::vector<MenuSection>& menu() {
  // Built on the first call and kept until the program ends, so references to its sections and
  // choices stay valid. warehouses() calls warehouseChoice() during this construction, so
  // warehouseChoice() must not call menu() in turn.
  static const std::vector<MenuSection> sections = withWarehouses(
      {items(), warehouses(), catalogues(), parties(), lots(), costing(), transactions(), variables(), prices()});
  return sections;
}

const MenuChoice& warehouseChoice() {
  // Runs chooseWarehouse() and not WinSlcBDG itself, so that a company without warehouses is first
  // led to register one. The library's table must list "WinSlcBDG", as the entry found is used at
  // once.
  static const MenuChoice choice{"WinSlcBDG", "&Cambiar de bodega", "Elige la bodega en la que se trabaja",
                                 chooseWarehouse, findProcedure("WinSlcBDG")->warehouse};
  return choice;
}

std::optional<MenuChoice> findChoice(std::string_view label) {
  for (const MenuSection& section : menu()) {
    for (const MenuChoice& choice : section.choices) {
      // Case does not count, so "brwart" finds BrwART. The answer is a copy, complete with the
      // picking or the global that the menu prepares for that window.
      if (equalsIgnoringCase(choice.label, label)) return choice;
    }
  }
  const ProcedureEntry* const procedure = findProcedure(label);
  // An entry without a function to open is treated like an unknown label.
  if (!procedure || !procedure->open) return std::nullopt;
  // The label doubles as the text and the hint stays empty. This action is a bare call: it picks
  // no row and sets no global, so the window works with whatever the buffers and globals hold at
  // that moment.
  return MenuChoice{
      std::string(procedure->label), std::string(procedure->label), {}, open(procedure->open), procedure->warehouse};
}

}  // namespace qarn1::host
