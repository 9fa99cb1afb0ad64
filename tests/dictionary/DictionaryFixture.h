#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/ErrorClass.h"
#include "platform/database/Database.h"
#include "suite/dictionary/Dictionary.h"
#include "tests/support/TestDatabase.h"

namespace qarn1 {

/// A new database with the dictionary's tables, and the errors reported on it.
class DictionaryFixture : public testing::TestWithParam<Backend>, private ErrorClass {
 protected:
  DictionaryFixture() {
    openDatabase(database_.address());
    DZ81::INIT(this, nullptr);
  }
  ~DictionaryFixture() override { setErrorsInForce(nullptr); }

  /// The number of rows of "TABLE WHERE ...".
  static std::int64_t count(const std::string& rows) {
    return connection().query("SELECT COUNT(*) FROM " + rows).at(0).at(0).integer();
  }

  TestDatabase database_{GetParam()};
  std::vector<std::string> reports_;

 private:
  void report(const std::string& text) override { reports_.push_back(text); }
};

}  // namespace qarn1
