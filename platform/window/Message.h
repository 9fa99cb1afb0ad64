#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarn1 {

enum class MessageIcon { None, Information, Question, Warning, Error };
enum class Answer { Ok, Yes, No, Cancel };

/// Shows a text, as it is, and waits until the user has read it.
void message(std::string_view text, std::string_view caption = {}, MessageIcon icon = MessageIcon::Information);

/// Asks, and waits. Closing the box answers as its last button does.
Answer ask(std::string_view text, std::string_view caption, std::vector<Answer> buttons, Answer defaultButton,
           MessageIcon icon = MessageIcon::Question);

/// The stop message: something failed that should not have.
void STOP(std::string_view text);

/// Offers a pop-up menu at the focused control; answers the chosen entry, from 0.
std::optional<int> popupMenu(std::vector<std::string> items);

/// Lets the user choose an existing file. Filters read "Imágenes (*.jpg *.png)".
std::optional<std::string> chooseFile(std::string_view caption, std::string_view start,
                                      std::vector<std::string> filters);

}  // namespace qarn1
