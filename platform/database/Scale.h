#pragma once

#include <string>

#include "platform/values/Value.h"

namespace qarn1 {

/// Lays the values between two numbers, or two texts, out from 0 to 1.
class Scale {
 public:
  Scale(const Value& low, const Value& high);

  double fractionOf(const Value& value) const;
  Value valueAt(double fraction) const;

 private:
  double measure(const Value& value) const;

  bool isText_;
  bool isWhole_;
  /// A text counts as a number whose digits are its characters after the beginning that all share.
  std::string sharedStart_;
  int firstDigit_ = ' ';
  int base_ = '~' - ' ' + 1;
  double low_;
  double high_;
};

}  // namespace qarn1
