#pragma once

#include <string>

namespace qarn1 {

/// Reads the formulation of the item in the ART buffer into POCO. Without one it answers false, and POCO is blank.
bool CargarFormulacionArticulo();

/// The photo of the formulation in the POCO buffer; where it names none, "nobrel.jpg" in the current directory.
std::string formulationPhoto();

}  // namespace qarn1
