#pragma once

#include <string_view>

namespace qarn1 {

/// Gives an owner ("Transacciones", "Articulos" or "Tercero", and its code) a blank value for each variable of its
/// kind that it still lacks, and touches none that it has. Answers the number of those variables; zero, after telling
/// the user why, when there are none or the rows could not be written.
int CREARVGSD(std::string_view kindWord, std::string_view ownerKey);

}  // namespace qarn1
