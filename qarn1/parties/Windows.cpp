/*
 * Builds the pieces that the windows of parties, employees and code tables are put together from.
 * The functions return controls, columns or whole windows by value, and the code behind a window
 * finds its controls by the names given here. Those names, such as "?BROWSE:1", must therefore
 * match the ones that the procedures use.
 */
#include "qarn1/parties/Windows.h"

namespace qarn1 {

Control partyList(const std::string& noun) {
  const Columns columns = {
      column(noun, PRO.IDTERCERO, "@s20"),
      column("Razón Social", PRO.RAZONSOCIAL, "@s60"),
      column("Nit", PRO.NIT, "@s12"),
      column("DV", PRO.DV, "@s1"),
      column("Categoria", PRO.CATEGORIA, "@s255"),
      column("Clase  de Tercero", PRO.CLASE, "@s2"),  // the two blanks are kept
      column("Ciudad", PRO.CIUDAD, "@s5"),
      column("Dirección", PRO.DIRECCION, "@s30"),
      column("Teléfono", PRO.TELEFONOS, "@s10"),
  };
  return browseList("?BROWSE:1", columns);
}

Control partyCodeTab(const std::string& noun) {
  return tab(
      "?TAB1", "Por " + noun,
      {locator(PRO.IDTERCERO, "@s20").prompt(noun + " :").message("Código Proveedor").tip("Código del Proveedor")});
}

Control partyNameTab() {
  return tab("?TAB2", "Por Razón Social",
             {locator(PRO.RAZONSOCIAL, "@s60").prompt("Razón Social:", "?PRO:RAZ_SOCIAL:PROMPT").hint("Razón Social")});
}

Columns branchColumns() {
  return {
      column("Sucursal", SCE.IDSUCURSAL, "@s3"),
      column("Descripción", SCE.DESCRIPCION, "@s30"),
      column("Dirección", SCE.DIR_TRABAJO, "@s35"),
  };
}

// The list and `below` stand beside the two tabs in the sheet, not inside either, so one list
// serves both orders.
Control employeeSheet(const std::string& codeHeading, const Controls& below) {
  const Columns columns = {
      column(codeHeading, FUN.IDFUNCIONARIO, "@s20"),
      column("Nombre", FUN.NOMBRE, "@s25"),
      column("Apellido", FUN.APELLIDO, "@s25"),
      column("Categoria", FUN.CATEGORIA, "@s255"),
  };
  const Control code =
      locator(FUN.IDFUNCIONARIO, "@s20").prompt("Funcionario :", "?ASE:CODASESOR:PROMPT").message("Código del Asesor");
  const Control name =
      locator(FUN.NOMBRE, "@s25").prompt("&Nombre:", "?ASE:NOMBRE:PROMPT").message("Nombre del Asesor");
  Controls page = {tab("?TAB1", "Por Funcionario", {code}), tab("?TAB2", "Por Nombre", {name}),
                   browseList("?BROWSE:1", columns)};
  page.insert(page.end(), below.begin(), below.end());
  return sheet("?CURRENTTAB", page);
}

// `own` is taken by value because the closing buttons are appended to it; the spring comes between
// the two groups.
Control employeeButtons(Controls own) {
  own.insert(own.end(), {spring(), button("?Close", "Sa&lir").icon("Exits.ico").asCancel(),
                         button("?Help", "A&yuda").icon("Ayuda.ico")});
  return line(std::move(own));
}

// The order is given by name and differs from the layout: the list comes first, and the locator,
// laid out above it, follows the update buttons. The page holds a copy of `codeLocator`, so its
// name can still be read afterwards.
Window codeBrowse(std::string title, std::string tabTitle, const Control& codeLocator, Columns columns) {
  const Controls page = {tab("?TAB1", std::move(tabTitle), {codeLocator}), browseList("?BROWSE:1", std::move(columns)),
                         updateButtons()};
  return window(std::move(title), {sheet("?CURRENTTAB", page), closeButtons()})
      .order({"?BROWSE:1", "?Select:2", "?Insert:3", "?Change:3", "?Delete:3", codeLocator.name, "?Close", "?Help"});
}

// With no locator and no order of its own, this window keeps its list and update buttons inside
// the single tab.
Window childBrowse(std::string title, Control header, std::string tabTitle, Columns columns) {
  const Control page =
      tab("?TAB1", std::move(tabTitle), {browseList("?BROWSE:1", std::move(columns)), updateButtons()});
  return window(std::move(title), {std::move(header), sheet("?CURRENTTAB", {page}), closeButtons()});
}

}  // namespace qarn1
