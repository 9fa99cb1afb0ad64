/*
 * Keeps the globals' values outside the field objects, keyed by field address: one process-wide
 * map under a mutex, and a copy of it for each thread.
 */
#include "suite/dictionary/GlobalField.h"

#include <mutex>
#include <unordered_map>

namespace qarn1 {
namespace {

using Values = std::unordered_map<const Field*, Value>;

std::mutex guard;
Values lastWritten;

Values& ofThisThread() {
  thread_local Values values = [] {
    const std::lock_guard lock(guard);
    return lastWritten;
  }();
  return values;
}

Value valueIn(const Values& values, const Field& global) {
  const auto found = values.find(&global);
  return found == values.end() ? global.converted(Value()) : found->second;
}

}  // namespace

Value readGlobal(const Field& global, Sharing sharing) {
  // This comes before the lock because a thread's first call locks `guard` itself, and a
  // std::mutex must not be locked twice by one thread.
  const Values& own = ofThisThread();
  if (sharing == Sharing::Thread) return valueIn(own, global);
  const std::lock_guard lock(guard);
  return valueIn(lastWritten, global);
}

void writeGlobal(const Field& global, Sharing sharing, const Value& value) {
  Values& own = ofThisThread();
  Value held = global.converted(value);
  if (sharing == Sharing::Thread) own[&global] = held;
  const std::lock_guard lock(guard);
  lastWritten[&global] = std::move(held);
}

}  // namespace qarn1
