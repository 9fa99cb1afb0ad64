/*
 * Gives a test a throwaway database and points the whole process at it: a file in a private
 * temporary folder, or a database newly created on the server that QARN1_TEST_POSTGRES names. The
 * constructor works out the address and hands it to useDatabase; the destructor closes that
 * connection before it drops and deletes what was made. CREATE and DROP go through runOnServer,
 * over a short-lived link of their own.
 */
#include "tests/support/TestDatabase.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "platform/database/Database.h"

namespace qarn1 {
namespace {

std::string serverAddress() {
  const char* address = std::getenv("QARN1_TEST_POSTGRES");
  return address ? address : "";
}

/// Answers the server's complaint, or nothing.
std::string runOnServer(const std::string& sql) {
  // libpq answers an object even when it cannot connect, so an unreachable server comes back as a
  // complaint too, and PQfinish is due either way.
  const std::unique_ptr<PGconn, decltype(&PQfinish)> server(PQconnectdb(serverAddress().c_str()), PQfinish);
  PQclear(PQexec(server.get(), sql.c_str()));
  return PQerrorMessage(server.get());
}

}  // namespace

std::vector<Backend> testBackends() {
  if (serverAddress().empty()) return {Backend::Sqlite};
  return {Backend::Sqlite, Backend::Postgres};
}

std::ostream& operator<<(std::ostream& stream, Backend backend) {
  return stream << (backend == Backend::Sqlite ? "Sqlite" : "Postgres");
}

TestDatabase::TestDatabase(Backend backend)
    : backend_(backend), folder_(std::filesystem::temp_directory_path() / "qarn1-test-XXXXXX") {
  if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot create " + folder_);
  if (backend == Backend::Sqlite) {
    address_ = folder_ + "/test.db";
  } else {
    static std::atomic<int> created;
    // The process number keeps parallel runs apart, the counter the databases of one run:
    // test_4242_1, then test_4242_2.
    name_ = fmt::format("test_{}_{}", getpid(), ++created);
    const std::string complaint =
        runOnServer(fmt::format("CREATE DATABASE {} TEMPLATE template0 ENCODING 'UTF8'", name_));
    if (!complaint.empty()) throw std::runtime_error(complaint);
    const std::string server = serverAddress();
    address_ = fmt::format("{}{}dbname={}", server, server.find('?') == std::string::npos ? '?' : '&', name_);
  }
  useDatabase(address_);
}

TestDatabase::~TestDatabase() {
  connection().close();
  if (backend_ == Backend::Postgres) {
    runOnServer(fmt::format("DROP DATABASE {} WITH (FORCE)", name_));
    // Roles belong to the whole server, and outlive the database that they are named after.
    runOnServer(fmt::format("DROP ROLE IF EXISTS {0}_adm, {0}_oper, {0}_cons", name_));
  }
  // With an error code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace qarn1
