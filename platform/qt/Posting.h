#pragma once

#include <functional>

class QObject;

namespace qarn1 {

/// From any thread: runs `work` on the receiver's thread, after what was posted before, unless the receiver ends first.
void postTo(QObject& receiver, std::function<void()> work);

}  // namespace qarn1
