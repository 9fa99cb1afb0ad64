#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/Field.h"

namespace qarn1 {

/// The values of a group's fields, in declaration order.
using Row = std::vector<Value>;

/// Named fields in declaration order. A member field joins its group when it is constructed.
class Group {
 public:
  explicit Group(std::string_view prefix) : prefix_(prefix) {}
  Group(const Group&) = delete;
  Group& operator=(const Group&) = delete;
  virtual ~Group() = default;

  std::string_view prefix() const { return prefix_; }
  const std::vector<Field*>& fields() const { return fields_; }
  /// The field with this label, in any case, or null.
  Field* find(std::string_view label) const;

  void clear();
  Row snapshot() const;
  /// Assigns the row's first values to the fields. Fields beyond a short row keep theirs.
  void restore(const Row& row);

 private:
  friend class Field;

  std::string prefix_;
  std::vector<Field*> fields_;
};

}  // namespace qarn1
