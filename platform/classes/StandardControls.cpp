/*
 * Builds the suite's usual buttons, button rows and form windows out of smaller controls, so that
 * captions and icons are set in one place. The larger builders call the smaller ones:
 * cancelFormWindow starts from formWindow, which ends in the row made by formButtons.
 */
#include "platform/classes/StandardControls.h"

namespace qarn1 {

Control acceptButton(std::string name) { return button(std::move(name), "Aceptar").icon("Aceptar.ICO"); }
Control closeButton(std::string name) { return button(std::move(name), "Salir").icon("Exits.ico").asCancel(); }
Control cancelButton(std::string name) { return button(std::move(name), "Cancelar").icon("cancelar.ico").asCancel(); }
Control helpButton() { return button("?Help", "Ayuda").icon("Ayuda.ico"); }
Control selectButton(std::string name) { return button(std::move(name), "&Seleccionar").icon("select.ico"); }

Control insertButton(std::string name, std::string text) {
  return button(std::move(name), std::move(text)).icon("A.ICO");
}

Control changeButton(std::string name, std::string text) {
  return button(std::move(name), std::move(text)).icon("c.ico");
}

Control deleteButton(std::string name, std::string text) {
  return button(std::move(name), std::move(text)).icon("b.ico");
}

Control browseList(std::string name, std::vector<Column> columns) {
  return list(std::move(name), std::move(columns)).message("Browsing Records");
}

Control updateButtons(const std::string& suffix) {
  // The suffix keeps the names of several rows in one window apart: "2" gives "?Insert2". The
  // select button takes no suffix and has the same name in each row.
  return line({selectButton(), spring(), insertButton("?Insert" + suffix), changeButton("?Change" + suffix),
               deleteButton("?Delete" + suffix)});
}

Control closeButtons(Controls own) {
  own.insert(own.end(), {spring(), closeButton(), helpButton()});
  return line(std::move(own));
}

Control formButtons(Control leave) {
  // The accept button is the default one, while the caller decides which button leaves the form.
  return line({spring(), acceptButton("?OK").asDefault(), std::move(leave), helpButton()});
}

Window formWindow(std::string title, Controls controls, std::string tabTitle) {
  // The button row must stay the last child of the body, since cancelFormWindow replaces that one.
  return window(std::move(title),
                {sheet("?CURRENTTAB", {tab("?TAB1", std::move(tabTitle), std::move(controls))}), formButtons()});
}

Window cancelFormWindow(std::string title, Controls controls) {
  Window form = formWindow(std::move(title), std::move(controls));
  // Puts a row with the cancel button in place of the usual one; the sheet before it is kept.
  form.body.children.back() = formButtons(cancelButton());
  return form;
}

}  // namespace qarn1
