#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TestDatabase.h"
#include "tests/system/Confinement.h"
#include "tests/system/Tour.h"

namespace qarn1 {

/// A user with every right on the demonstration data, where any button may be pressed without harm.
class SystemTest : public testing::TestWithParam<Backend> {
 protected:
  SystemTest();

  TestDatabase database{GetParam()};
  Confinement confinement{database.folder()};
  WindowDriver driver;
};

}  // namespace qarn1
