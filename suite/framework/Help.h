#pragma once

#include <string>
#include <string_view>

namespace qarn1 {

/// Gives a topic ("Qarn1_FrmAAT") its own lines of help, in place of any that it had. Any thread may call.
void addHelp(const std::string& topic, std::string text);

/// Shows the topic's own lines, and then the keys that work in every window, captioned with the window's title. In a
/// window without a default button, `enterAccepts` is false: Enter there works a list or the button that has the
/// cursor, and nothing else.
void O_TRAERTF(std::string_view topic, std::string_view application, std::string_view library, std::string_view title,
               bool enterAccepts = true);

/// The same for the program's menu, with the keys that work there.
void helpOnTheMenu(std::string_view topic, std::string_view title);

}  // namespace qarn1
