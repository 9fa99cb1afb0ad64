/*
 * Builds the windows that item forms and item lists have in common, so that each variant supplies
 * only what differs. A form window is an identification box above three columns of boxes, with the
 * form's own controls slotted in from ItemFormParts. A list window puts the items and their update
 * buttons on a tabbed sheet, with the monthly balances and the closing buttons after it. Controls
 * are bound to the global table buffers, apart from the fields that the caller passes in.
 */
#include "qarn1/items/ItemList.h"
#include "qarn1/items/Windows.h"
#include "suite/dictionary/Globals.h"
#include "suite/dictionary/Lots.h"

namespace qarn1 {
namespace {

/// The controls of `parts`, one part after the other.
Controls joined(std::initializer_list<Controls> parts) {
  // Parts keep the order in which they are given, and an empty one adds nothing, so a form may
  // leave an optional part out.
  Controls all;
  for (const Controls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Takes nothing from ItemFormParts, so a change here reaches every form built by itemFormWindow.
// The warehouse is shown but cannot be typed.
Control identification() {
  const Control codes = line({
      entry(ART.ARTICULO, "@s16").prompt("&Articulo :").hint("Código del Articulo"),
      entry(ART.IDALTERNA, "@s20").prompt("Id.Alterna :").hint("Identificacion Alterna"),
      spring(),
      entry(ART.BODEGA, "@s2").prompt("&Bodega :").hint("Código de la Bodega").readOnly(),
  });
  // The entry takes the whole field, so that editing a long description never cuts it.
  const Control description = line({
      entry(ART.DESCRIPCION, "@s250").size(80).prompt("&Descripción :").hint("Descripción del Articulo"), spring(),
      check(ART.INDLOTE, "Contol de Lotes ?").hint("Contol de Lotes ?"),  // the spelling is the system's own
  });
  return box("Identificación",
             {codes, description,
              entry(ART.PRESENTACION, "@s80").size(80).prompt("Presentacion :").hint("Descripción del Articulo"),
              entry(ART.DESCALTERNA, "@s80").size(80).prompt("Desc.Alterna :").hint("Identificacion Alterna")});
}

// Group and subgroup come from the form because their source varies: FrmART, for one, looks them
// up in GRA and ASBG. The names given to withButton are those by which a procedure attaches its
// look-up, so renaming one here means renaming it there too.
Control catalogueColumn(const ItemFormParts& parts) {
  const Controls grouping = {
      parts.group,
      parts.subgroup,
      dropList(ART.TIPO, "Unico|Compuesto").otherwise(2).prompt("Tipo :").hint("Tipo de Articulo"),
      entry(ART.SINONIMO, "@s4").prompt("Clase de Articulo :").withButton("?CallLookup:6"),
  };
  const Controls place = {
      entry(ART.ESTANTE, "@s2").prompt("&Estante :").hint("Número del Estante").withButton("?CallLookup:7"),
      entry(ART.CAJON, "@s2").prompt("&Cajón :").hint("Número del Cajón"),
  };
  // Only the prompt of the packing unit varies between forms; the field behind it is the same.
  const Controls units = {
      entry(ART.UND, "@s4").prompt("B&odega :").hint("Unidad").withButton("?CallLookup:3"),
      entry(ART.UND_EPQ, "@s4").prompt(parts.packingPrompt).hint("Unidad de Empaque"),
  };
  return stack({box("Agrupación", grouping), box("Ubicación", place), box("Unidades", units)});
}

Control supplyColumn(const ItemFormParts& parts) {
  // The form's percentages share the box with the accounting policy; where it has none, the policy
  // stands there alone.
  const Controls accounting = joined({
      {entry(ART.POLCONTABLE, "@s16")
           .prompt("Contabilizacion :")
           .hint("Transaccion Contable")
           .withButton("?CallLookup:2")},
      parts.percentages,
  });
  const Controls replenishment = {
      entry(ART.UPG, "@s2").prompt("Grupo Suministro :").hint("Código de la UPG").withButton("?CallLookup"),
      dropList(ART.TIPO_CTL, "Minimo|R.O.P")
          .otherwise(2)
          .prompt("Forma de Control :")
          .hint("Forma de Control (m-maximo,r-rop)"),
      entry(ART.TIME_REPOS, "@n4").prompt("&Tiempo de Reposición :").hint("Tiempo de Reposición"),
      entry(ART.Q_MAXIMO, "@n7").prompt("Cantida Máxima :").hint("Cantidad de Punto Máximo"),  // spelled so
  };
  const Controls limits = {
      entry(ART.Q_MINIMO, "@n7").prompt("Mín&ima :").hint("Cantidad de Punto Minimo"),
      entry(ART.Q_ROP, "@n7").prompt("R.&O.P :").hint("Punto R.O.P"),
  };
  return stack(
      {box("Contabilidad", accounting), box("Reposición", replenishment), box("Cantidad de Control ", limits)});
}

// The form's marks go before the two rankings, and its further commercial entries after the brand.
// The box of measures holds nothing but what the form supplies, and it is built even when that is
// empty.
Control detailColumn(const ItemFormParts& parts) {
  const Controls ranks = {
      dropList(ART.CLA_ABC, "A|B|C").showingUnlisted().prompt("Clasificación ABC :").hint("Clasificación ABC"),
      dropList(ART.CLA_XYZ, "X|Y|Z").showingUnlisted().prompt("Clasificación XYZ :").hint("Clasificación XYZ"),
  };
  const Controls trade = {
      entry(ART.ARANCEL, "@s16").prompt("Posicion A&rancel :").hint("Arancel"),
      entry(ART.MARCA, "@s15").prompt("&Marca :").hint("Marca del Articulo"),
  };
  return stack({box("Características", joined({parts.marks, ranks})), box("Medidas", parts.measures),
                box("Datos Comerciales", joined({trade, parts.afterBrand}))});
}

}  // namespace

Window itemFormWindow(const ItemFormParts& parts) {
  // Each column is read, and tabbed through, from top to bottom before the next.
  return formWindow("  Registro de Articulos",
                    {identification(), line({catalogueColumn(parts), supplyColumn(parts), detailColumn(parts)})});
}

// itemFormWindow does not place this entry by itself; a caller has to include it where it is
// wanted.
Control profitEntry() { return entry(ART.PORCENT, "@n3").prompt("% &de Utilidad :").hint("Porcentaje de Utilidad"); }

// Likewise left for the caller to place.
Control fixedAssetCheck() { return check(ART.TPMAQ, "Es un Activo Fijo ?").hint("Es un Activo Fijo ?"); }

// `kindWord` and `stock` are the caller's own fields, taken by reference to serve as columns, so
// they must live as long as the window does.
Window itemBrowseWindow(Field& kindWord, Field& stock, const Controls& moreButtons) {
  // The stored TIPO has a narrow column without a heading, beside the word that the caller keeps
  // for it in `kindWord`.
  const Columns items = {
      column("Artículo", ART.ARTICULO, "@s16"),
      column("", ART.TIPO, "@s1"),
      column("Tipo", kindWord, "@s10"),
      column("Descripción", ART.DESCRIPCION, "@s60"),
      column("Presentacion", ART.PRESENTACION, "@s40"),
      column("Marca", ART.MARCA, "@s15"),
      lastTransactionColumn(),
      column("Unidad", ART.UND, "@s4"),
      column("Contol de Lotes ?", ART.INDLOTE, "@n1"),  // the spelling is the system's own
  };
  // The two quantities headed alike differ in source and picture: `stock` is the caller's and
  // shows no decimals, while SAI.EXIST shows two.
  const Columns balances = {
      column("Año", SAI.ANO, "@s4"),
      column("Mes", SAI.MES, "@s2"),
      column("Existencia", stock, "@n-13"),
      column("Existencia", SAI.EXIST, "@n-12.2"),  // the month's own quantity, headed so all the same
      column("Cantidad Inicial", SAI.Q_INICIAL, "@n-12.2"),
      column("Costo_Inicial", SAI.COSTO_I, "@n-14.2"),
      column("Costo", SAI.COSTO, "@n-14.2"),
  };
  const Controls page = joined({
      itemTabs(mainItemOrders(), ItemWording::Master, {display(GLO.BODEGA, "@s2").prompt("Bodega:")}),
      {list("?BROWSE:1", items).hint("Browsing Records"), updateButtons()},
  });
  // This one list feeds both the row of buttons and the order below, so a button added through
  // `moreButtons` gets its place in each.
  const Controls ownButtons = joined({{button("?Button15", "Datos Complementarios")}, moreButtons});

  // The order starts at the item list, although the sheet that contains it is the first of the
  // controls. Entries are matched by name, so a control that is renamed must be renamed here as
  // well.
  std::vector<std::string> order = {"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help"};
  // With ?Button8 as the one further button, the order runs ?Help, ?Button15, ?Button8,
  // ?CURRENTTAB.
  for (const Control& own : ownButtons) order.push_back(own.name);
  order.insert(order.end(), {"?CURRENTTAB", "?ART:ARTICULO", "?ART:DESCRIPCION"});

  // The balances stand outside the sheet, so they belong to no single tab.
  const Controls controls = {
      sheet("?CURRENTTAB", page),
      list("?LIST", balances).hint("Browsing Records").size(0, 6),
      closeButtons(ownButtons),
  };
  return window("   Maestro de Artículos", controls).order(order);
}

}  // namespace qarn1
