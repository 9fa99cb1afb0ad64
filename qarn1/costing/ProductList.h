#pragma once

#include "qarn1/frame/Procedure.h"

namespace qarn1 {

/// The list of the costing products of the item in ART. The tab "Componentes" is enabled only while a formulation is
/// highlighted, and "Visualizar " opens the tree. `compute` fills any further columns of a row.
BrowseClass& browseProducts(Procedure& window, Field& typeWord, Procedure::Action compute = {});

}  // namespace qarn1
