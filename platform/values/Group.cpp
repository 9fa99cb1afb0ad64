/*
 * Finds, clears, saves and restores a record's variables as a set, matching a `Row` to them by
 * position alone.
 */
#include "platform/values/Group.h"

#include <algorithm>

namespace qarn1 {

Field* Group::find(std::string_view label) const {
  const auto found =
      std::ranges::find_if(fields_, [label](const Field* field) { return equalsIgnoringCase(field->label(), label); });
  return found == fields_.end() ? nullptr : *found;
}

void Group::clear() {
  for (Field* field : fields_) field->clear();
}

Row Group::snapshot() const {
  Row row;
  row.reserve(fields_.size());
  for (const Field* field : fields_) row.push_back(field->value());
  return row;
}

// Values pass through `assign`, so each is converted to its field's type; surplus values of a long
// row are ignored.
void Group::restore(const Row& row) {
  const std::size_t count = std::min(row.size(), fields_.size());
  for (std::size_t index = 0; index < count; ++index) fields_[index]->assign(row[index]);
}

}  // namespace qarn1
