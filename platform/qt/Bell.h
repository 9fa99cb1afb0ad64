#pragma once

namespace qarn1 {

/// Tells a clerk who may not be looking at the screen that what was typed was not taken.
void ringBell();
/// How often the bell has rung since the program started.
long bellsRung();

}  // namespace qarn1
