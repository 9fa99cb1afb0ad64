/*
 * Turns messages, questions, pop-up menus and file choices into a Question for the current
 * Station, and its reply into a plain result. Without a reply, a message or question goes to
 * standard error, while a menu or file choice comes back empty.
 */
#include "platform/window/Message.h"

#include <cstdio>

#include "platform/window/Station.h"

namespace qarn1 {

void message(std::string_view text, std::string_view caption, MessageIcon icon) {
  ask(text, caption, {Answer::Ok}, Answer::Ok, icon);
}

Answer ask(std::string_view text, std::string_view caption, std::vector<Answer> buttons, Answer defaultButton,
           MessageIcon icon) {
  Question question;
  question.text = text;
  question.caption = caption;
  question.icon = icon;
  question.buttons = buttons;
  question.defaultButton = defaultButton;
  // The index is read as a value of Answer, not as a position among the buttons: 2 means No even
  // when only Yes and No are offered.
  if (const auto answer = Station::current().ask(question)) return static_cast<Answer>(answer->index);

  // Nobody saw it, and it may tell of a failure.
  std::fprintf(stderr, "%s\n", question.text.c_str());
  // Needs at least one button.
  return buttons.back();
}

void STOP(std::string_view text) { message(text, "Proceso detenido", MessageIcon::Error); }

std::optional<int> popupMenu(std::vector<std::string> items) {
  Question question;
  question.kind = Question::Kind::Menu;
  question.items = std::move(items);
  const auto answer = Station::current().ask(std::move(question));
  // A negative index also means that nothing was chosen.
  if (!answer || answer->index < 0) return std::nullopt;
  return answer->index;
}

std::optional<std::string> chooseFile(std::string_view caption, std::string_view start,
                                      std::vector<std::string> filters) {
  Question question;
  question.kind = Question::Kind::File;
  question.caption = caption;
  question.text = start;
  question.items = std::move(filters);
  const auto answer = Station::current().ask(std::move(question));
  // An empty path counts as no choice.
  if (!answer || answer->text.empty()) return std::nullopt;
  return answer->text;
}

}  // namespace qarn1
