#pragma once

namespace qarn1 {

/// A colour as 0x00BBGGRR.
using Colour = int;
inline constexpr Colour kNoColour = -1;

}  // namespace qarn1
