/*
 * Cuts a hand-edited, parenthesised list into words.
 */
#include "qarn1/parties/CategoryList.h"

#include <algorithm>

namespace qarn1 {

std::vector<std::string> categoryWords(std::string_view list) {
  constexpr std::ptrdiff_t kMostWords = 10;
  const std::ptrdiff_t commas = std::ranges::count(list, ',');
  const std::ptrdiff_t entries = std::min(commas + std::ranges::count(list, ')'), kMostWords);
  if (const std::size_t opening = list.find('('); opening != std::string_view::npos) list.remove_prefix(opening + 1);

  std::vector<std::string> words;
  while (std::ssize(words) < entries) {
    // Commas end the words until they are used up, then a parenthesis does. "(A,B)" has one comma
    // and two entries: "A" ends at the comma, "B" at the parenthesis.
    const std::size_t end = list.find(std::ssize(words) < commas ? ',' : ')');
    if (end == std::string_view::npos) break;
    words.emplace_back(list.substr(0, end));
    list.remove_prefix(end + 1);
  }
  return words;
}

}  // namespace qarn1
