#pragma once

#include <string>
#include <string_view>

namespace qarn1 {

/// Gives a topic ("Qarn1_FrmAAT") its own lines of help, in place of any that it had. Any thread may call.
void addHelp(const std::string& topic, std::string text);

/// What a window holds, for the keys that its help tells.
struct WindowKeys {
  bool enterAccepts = true;  // false without a default button: Enter there works a list or the button with the cursor
  bool hasList = true;       // the keys of a list
  bool hasTabs = true;       // Ctrl+Tab, where there is a second tab to go to
};

/// Shows the topic's own lines, and then the keys that work in the window, captioned with the window's title.
void O_TRAERTF(std::string_view topic, std::string_view application, std::string_view library, std::string_view title,
               WindowKeys keys = {});

/// The same for the program's menu, with the keys that work there.
void helpOnTheMenu(std::string_view topic, std::string_view title);

}  // namespace qarn1
