#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qarn1 {

/// The first ten words of a list such as "(Vendedor,Cobrador)", each as it stands between its delimiters.
///
/// Users edit the list by hand. It has a word for each comma and each closing parenthesis, and ends early where one of
/// them is out of place.
std::vector<std::string> categoryWords(std::string_view list);

}  // namespace qarn1
