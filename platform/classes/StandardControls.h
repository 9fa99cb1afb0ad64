#pragma once

#include <string>

#include "platform/window/Control.h"

// The fragments that nearly every window of the suite shares.

namespace qarn1 {

/// "Aceptar", not yet the default button.
Control acceptButton(std::string name);
/// "Salir", which Esc presses.
Control closeButton(std::string name = "?Close");
/// "Cancelar", which some forms have in place of "Salir".
Control cancelButton(std::string name = "?Cancel");
Control helpButton();
Control selectButton(std::string name = "?Select:2");
Control insertButton(std::string name = "?Insert:3", std::string text = "&Insertar");
Control changeButton(std::string name = "?Change:3", std::string text = "&Cambiar");
Control deleteButton(std::string name = "?Delete:3", std::string text = "&Borrar");

/// A list with the usual status-bar message.
Control browseList(std::string name, std::vector<Column> columns);
/// The line below a browse's list: select, insert, change and delete, the last three named with `suffix`.
Control updateButtons(const std::string& suffix = ":3");
/// The last line of a list's window: its own buttons to the left, "Salir" and "Ayuda" to the right.
Control closeButtons(Controls own = {});
/// The last line of a form: "Aceptar", "Salir" and "Ayuda".
Control formButtons(Control leave = closeButton("?Cancel"));
/// A form: its controls on the one tab "General", above the form's buttons.
Window formWindow(std::string title, Controls controls, std::string tabTitle = "General");
/// The same, with "Cancelar" in place of "Salir".
Window cancelFormWindow(std::string title, Controls controls);

}  // namespace qarn1
