#pragma once

#include <initializer_list>
#include <vector>

#include "platform/database/Table.h"

namespace qarn1 {

/// The links between two tables of one company and warehouse: those two columns, and then `codes`.
inline std::vector<Relation::Link> inWarehouse(std::initializer_list<Relation::Link> codes) {
  std::vector<Relation::Link> links = {{"COMPANIA", "COMPANIA"}, {"BODEGA", "BODEGA"}};
  for (const Relation::Link& code : codes) links.push_back(code);
  return links;
}

}  // namespace qarn1
