#pragma once

namespace qarn1 {

/// How an operation ended. Anything but Benign means that it was not carried out.
enum class Level { Benign = 0, Program = 2, Fatal = 3, Notify = 5 };

}  // namespace qarn1
