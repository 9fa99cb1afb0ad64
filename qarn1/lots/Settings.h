#pragma once

#include <cstdint>
#include <string_view>

#include "platform/values/Field.h"
#include "suite/business/LEERVSV.h"

namespace qarn1 {

/// A numeric setting of the suite, as a byte holds it. One that is missing, or is no number, is 0.
inline std::int64_t numericSetting(std::string_view name, std::string_view description) {
  return Byte().converted(LEERVSV(name, 0, description, "Numerica", "0")).integer();
}

}  // namespace qarn1
