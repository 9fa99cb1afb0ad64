#include "qarn1/catalogues/Windows.h"

namespace qarn1 {

/// The commercial-unit form that the list of warehouse units opens.
Window Qarn1054() { return formWindow("Registro de Unidades Comerciales", commercialUnitEntries(":")); }

}  // namespace qarn1
