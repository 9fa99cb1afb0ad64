#pragma once

namespace qarn1 {

/// Lets the user choose a date, starting from `day` (today when it is blank). Cancelled, it answers `day`.
int O_CALENDAR(int day = 0);

}  // namespace qarn1
