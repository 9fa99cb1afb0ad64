#pragma once

#include <optional>

#include "qarn1/frame/UpdateForm.h"

namespace qarn1 {

/// What the two item forms have in common: the defaults of a new item, and every look-up but those of the group, the
/// subgroup and the tax.
class ItemForm : public UpdateForm {
 public:
  ItemForm(std::string_view name, Window structure);

 private:
  void lookUpPolicy();

  std::optional<Value> copiedCode_;  // what the alternate identification was given from the code
};

}  // namespace qarn1
