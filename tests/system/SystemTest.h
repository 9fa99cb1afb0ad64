#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/support/TestDatabase.h"
#include "tests/system/Tour.h"

namespace qarn1 {

/// While it lasts, the process works and has its home in one folder, and finds no program and no printer.
class Confinement {
 public:
  explicit Confinement(const std::string& folder);
  Confinement(const Confinement&) = delete;
  Confinement& operator=(const Confinement&) = delete;
  ~Confinement();

 private:
  std::filesystem::path earlierFolder_ = std::filesystem::current_path();
  std::map<std::string, std::optional<std::string>> earlierVariables_;
};

/// A user with every right on the demonstration data, where any button may be pressed without harm.
class SystemTest : public testing::TestWithParam<Backend> {
 protected:
  SystemTest();

  TestDatabase database{GetParam()};
  Confinement confinement{database.folder()};
  WindowDriver driver;
};

}  // namespace qarn1
