#pragma once

#include "platform/values/Field.h"

namespace qarn1 {

/// How the threads see a global.
enum class Sharing {
  Process,  ///< One value for all.
  Thread    ///< A copy for each, which starts from the last value that any thread wrote before it first used a global.
};

Value readGlobal(const Field& global, Sharing sharing);
void writeGlobal(const Field& global, Sharing sharing, const Value& value);

/// A field that any thread may read and write without a lock of its own.
template <class Type, Sharing How>
class GlobalField final : public Type {
 public:
  using Type::Type;
  GlobalField(const GlobalField&) = delete;

  using Field::operator=;
  GlobalField& operator=(const GlobalField& other) {
    assign(other.value());
    return *this;
  }

  Value value() const override { return readGlobal(*this, How); }
  void assign(const Value& value) override { writeGlobal(*this, How, value); }
};

/// Says who and where the user is, so every window sees the same.
template <class Type>
using Shared = GlobalField<Type, Sharing::Process>;

/// Carries a value from a window to the ones that it opens. A window on another thread cannot disturb it, and it is
/// still remembered for the next one.
template <class Type>
using Working = GlobalField<Type, Sharing::Thread>;

}  // namespace qarn1
