#pragma once

#include <cstdint>
#include <optional>

#include "platform/values/Field.h"

namespace qarn1 {

/// The prices that a change covers: those between two codes, both included.
struct PriceRange {
  enum class Kind { Items, Lists, Currencies };
  Kind kind() const;

  CString<21> TIPCGHPR{"LOC:TIPCGHPR"};  // the kind, as the drop list words it
  CString<17> DESDE{"LOC:DESDE"};
  CString<17> HASTA{"LOC:HASTA"};
};

struct PriceChange {
  /// The new price, not rounded.
  double appliedTo(double price) const;

  bool increases = true;
  bool isPercentage = false;
  double amount = 0;
};

/// Changes every price of the range in the current company and warehouse, and answers how many; or else changes none,
/// tells why, and answers nothing.
std::optional<std::int64_t> AplicarCambioPrecios(const PriceRange& range, const PriceChange& change);

}  // namespace qarn1
