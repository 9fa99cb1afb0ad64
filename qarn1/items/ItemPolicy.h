#pragma once

#include <string_view>

#include "platform/values/Field.h"

namespace qarn1 {

/// The table word of the accounting policies that items may have.
inline constexpr std::string_view kItemPolicyTable = "ART";

/// Whether the policy in the CUPC buffer is one for items. If it is not, the user is told and `code` is emptied.
bool verifyItemPolicy(Field& code);

}  // namespace qarn1
