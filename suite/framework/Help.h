#pragma once

#include <string>
#include <string_view>

#include "platform/classes/WindowManager.h"

namespace qarn1 {

/// Gives a topic ("Qarn1_FrmAAT") its own lines of help, in place of any that it had. Any thread may call.
void addHelp(const std::string& topic, std::string text);

/// Shows the topic's own lines, and then the keys that work in the window, captioned with the window's title.
void O_TRAERTF(std::string_view topic, std::string_view application, std::string_view library, std::string_view title,
               WindowKeys keys = {});

/// The help of a window that no procedure runs, such as the report's destination: the window's label
/// ("KPW81:O_GETDEV") names its topic, and its own lines are `text`.
void showWindowHelp(const std::string& label, const std::string& title, const std::string& text, WindowKeys keys);

/// The same for the program's menu, with the keys that work there.
void helpOnTheMenu(std::string_view topic, std::string_view title);

}  // namespace qarn1
