/*
 * Checks the Spanish messages for failed and lost connections against a TLS server with password
 * logins. The fixture creates the role ana and points PGPASSFILE at a file in the server's
 * directory, which a test writes when it needs one. Tests build an address, and connecting() makes
 * it the current database and turns the outcome into text, empty on success. The current address
 * and the environment variable outlast a single call, so each attempt sets its own address and
 * TearDown removes the variable.
 */
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/database/Database.h"
#include "tests/faults/ServerControl.h"
#include "tests/support/WindowTest.h"

namespace qarn1 {
namespace {

using testing::HasSubstr;
using testing::Not;

// One constant for the role, the password file and the addresses, so that looking for it in a
// message does reveal a leak.
constexpr std::string_view kPassword = "s3cr3t-de-ana";

/// A server elsewhere, as far as the program can tell: TCP on the loopback, TLS, and passwords.
class RemoteServer : public testing::Test {
 protected:
  void SetUp() override {
    if (!control_) GTEST_SKIP() << "needs scripts/with-postgres";
    directory_ = server("create --tls");
    server("start");
    // Read once the server has started; addresses and password lines are both built from it.
    port_ = contents(directory_ + "/port");
    useDatabase(server("address"));
    // Done over the script's own address, before a test switches to one of ana's.
    connection().execute(fmt::format("CREATE ROLE ana LOGIN PASSWORD '{}'", kPassword));
    // libpq looks here for passwords that an address lacks. The file does not exist until
    // writePasswords runs.
    setenv("PGPASSFILE", passwords().c_str(), 1);
  }

  void TearDown() override {
    // Closed while the server still runs, since the next step destroys it.
    connection().close();
    // The environment belongs to the whole process and would otherwise reach later tests.
    unsetenv("PGPASSFILE");
    if (!directory_.empty()) server("destroy");
  }

  std::string server(std::string_view action) { return controlServer(action, directory_); }

  static std::string contents(const std::string& path) {
    std::string text;
    // Takes the first line without its line break; the text stays empty when the file cannot be
    // read.
    std::getline(std::ifstream(path), text);
    return text;
  }

  std::string passwords() const { return directory_ + "/pgpass"; }
  void writePasswords(const std::string& host, mode_t mode, const std::string& database = "postgres") const {
    // The fields are host, port, database, user and password, the order libpq expects. The
    // temporary stream is closed at the end of this statement, so the file is complete before its
    // mode changes.
    std::ofstream(passwords()) << fmt::format("{}:{}:{}:ana:{}\n", host, port_, database, kPassword);
    // Set on every call, because rewriting an existing file keeps its old mode: after a case with
    // 0644 the next one needs 0600 again. libpq ignores a password file that group or others can
    // read.
    chmod(passwords().c_str(), mode);
  }

  /// An address of ana's, at that host and port, with those parameters after the certificate's.
  std::string address(std::string_view login, std::string_view host, std::string_view more = "",
                      std::string_view root = "root.crt") const {
    return fmt::format("postgresql://{}@{}:{}/postgres?sslmode=verify-full&sslrootcert={}/{}{}", login, host, port_,
                       directory_, root, more);
  }

  /// Empty when it connects.
  static std::string connecting(const std::string& address) {
    // Replaces the current address, which then stays in force after the return.
    useDatabase(address);
    try {
      // A failure in the login name or in the statement ends up in the same text. Anything other
      // than a DatabaseError leaves the function and fails the test.
      connection().loginName();
      connection().execute("SELECT 1");
    } catch (const DatabaseError& error) {
      return error.what();
    }
    return "";
  }

  std::string port_;

 private:
  const char* control_ = std::getenv("QARN1_TEST_POSTGRES_CONTROL");
  std::string directory_;
};

TEST_F(RemoteServer, EachFailureToConnectIsToldInSpanishWithoutThePassword) {
  // Takes the connection, and never answers.
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free one, which getsockname reads back below.
  sockaddr_in loopback{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t size = sizeof loopback;
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&loopback), size), 0);
  // The system completes the TCP connection for a listening socket even though accept is never
  // called, so the client gets through and then waits for a reply.
  ASSERT_EQ(listen(silent, 1), 0);
  getsockname(silent, reinterpret_cast<sockaddr*>(&loopback), &size);
  const std::string silentPort = std::to_string(ntohs(loopback.sin_port));

  const std::string withPassword = fmt::format("ana:{}", kPassword);
  const struct {
    std::string address;
    std::string told;  // empty when it connects
    std::string passwordsHost = "localhost";
    mode_t passwordsMode = 0600;
    std::string passwordsDatabase = "postgres";
  } cases[] = {
      {address(withPassword, "localhost"), ""},
      {address("ana", "localhost"), ""},
      {address("ana", "localhost"), "localhost no es 127.0.0.1", "127.0.0.1"},
      {address("ana", "localhost"), "Otros usuarios pueden leer", "localhost", 0644},
      // As for a copy restored under another name.
      {address("ana", "localhost"), "y la base de datos por su nombre, o con *", "localhost", 0600, "qarn1"},
      {address("ana:otra", "localhost"), "La clave del usuario «ana» no es la que guarda el servidor."},
      {address(withPassword, "127.0.0.1"), "El certificado del servidor no es el de «127.0.0.1»"},
      {address(withPassword, "localhost", "", "other.crt"), "no está firmado por el certificado raíz"},
      {address(withPassword, "localhost", "", "missing.crt"), "Falta el certificado raíz"},
      {fmt::format("postgresql://{}@localhost:{}/postgres?sslmode=disable", withPassword, port_),
       "El servidor solo admite conexiones cifradas"},
      {fmt::format("postgresql://{}@127.0.0.1:1/postgres", withPassword),
       "El servidor «127.0.0.1», puerto 1 rechaza la conexión"},
      {fmt::format("postgresql://{}@sin-servidor.invalid/postgres", withPassword),
       "No se encuentra el servidor «sin-servidor.invalid»"},
      {fmt::format("postgresql://{}@127.0.0.1:{}/postgres?connect_timeout=1", withPassword, silentPort),
       "no respondió a tiempo"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.address);
    // Written afresh each time, so that no case inherits the host, mode or database of the one
    // before.
    writePasswords(each.passwordsHost, each.passwordsMode, each.passwordsDatabase);
    const std::string told = connecting(each.address);
    if (each.told.empty()) {
      EXPECT_EQ(told, "");
      continue;
    }
    EXPECT_THAT(told, HasSubstr(each.told));
    EXPECT_THAT(told, Not(HasSubstr(kPassword)));
    // Tabs and the word "failed" are typical of libpq's own English messages, so finding either
    // means that raw text got through.
    EXPECT_THAT(told, Not(HasSubstr("\t")));
    EXPECT_THAT(told, Not(HasSubstr("failed")));
  }
  close(silent);
}

TEST_F(RemoteServer, AnAddressWithAnUnknownParameterIsShownWithoutAPassword) {
  // The address carries the password itself, and comparing the whole message below proves that
  // none of it is repeated.
  const std::string told = connecting(address(fmt::format("ana:{}", kPassword), "localhost", "&foo=bar"));
  EXPECT_EQ(told,
            "La dirección de la base de datos lleva un parámetro desconocido: «foo».\n"
            "Use postgresql://usuario@servidor/base?sslmode=verify-full, con la clave en ~/.pgpass. Se admiten "
            "sslmode, sslrootcert y connect_timeout.");
}

TEST_F(RemoteServer, ALostConnectionIsToldInOneSpanishLine) {
  writePasswords("localhost", 0600);
  // On success the connection stays open, and the next statement uses it. Without it the test
  // would prove nothing about a loss.
  ASSERT_EQ(connecting(address("ana", "localhost")), "");
  try {
    // The backend ends itself, so the connection breaks while the client waits for this very
    // statement.
    connection().execute("SELECT pg_terminate_backend(pg_backend_pid())");
    ADD_FAILURE() << "the connection was not lost";
  } catch (const DatabaseError& error) {
    // Compared whole, so no text of the server's or of libpq's may be added.
    EXPECT_STREQ(error.what(), "No hay conexión con la base de datos.\nSe perdió la conexión con el servidor.");
  }
}

}  // namespace
}  // namespace qarn1
