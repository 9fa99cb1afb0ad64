#pragma once

#include <string>
#include <string_view>

namespace qarn1 {

/// The value of the suite's setting `name`, or `defaultValue` when there is no such setting. It only reads: `flag`,
/// `description` and `kind` are what the suite would register a missing setting with.
std::string LEERVSV(std::string_view name, int flag, std::string_view description, std::string_view kind,
                    std::string_view defaultValue);

}  // namespace qarn1
