#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qarn1 {

enum class Backend { Sqlite, Postgres };

/// SQLite, and PostgreSQL when QARN1_TEST_POSTGRES names a server. To run a suite on each:
///   INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(testBackends()), testing::PrintToStringParamName());
std::vector<Backend> testBackends();

std::ostream& operator<<(std::ostream& stream, Backend backend);

/// A fresh database without tables. It is the process's database from the start, and is removed with this object.
class TestDatabase {
 public:
  explicit TestDatabase(Backend backend = Backend::Sqlite);
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;
  ~TestDatabase();

  Backend backend() const { return backend_; }
  const std::string& address() const { return address_; }
  /// A private folder for the test's own files.
  const std::string& folder() const { return folder_; }

 private:
  Backend backend_;
  std::string folder_;
  std::string name_;
  std::string address_;
};

}  // namespace qarn1
