#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "suite/framework/Rights.h"
#include "tests/driver/WindowDriver.h"
#include "tests/support/TestDatabase.h"

namespace qarn1 {

/// A fresh database that holds only warehouse "01" of company "01", and a user there who has every right. Windows
/// that a test leaves open are closed. A second WindowDriver in a test is a second user.
class WindowTest : public testing::Test {
 protected:
  explicit WindowTest(Backend backend = Backend::Sqlite);
  ~WindowTest() override;

  /// Runs one statement, as another program would.
  void sql(std::string_view statement);
  TextRows query(std::string_view statement);
  /// The first column of every row.
  Texts queryColumn(std::string_view statement);
  /// The first cell; empty when there is no row.
  std::string queryValue(std::string_view statement);
  /// For every procedure opened from now on; none refuses them all.
  void setRights(std::optional<Rights> rights) { setUserRights(rights); }
  /// Fixes the clock at that date ("2025-03-07"), and so many hundredths of a second into it.
  void setToday(std::string_view isoDate, int time = 1);

  TestDatabase database;
  WindowDriver driver;
};

/// The same, for TEST_P on each database:
///   INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());
class WindowTestOnEachDatabase : public testing::WithParamInterface<Backend>, public WindowTest {
 protected:
  WindowTestOnEachDatabase() : WindowTest(GetParam()) {}
};

}  // namespace qarn1
