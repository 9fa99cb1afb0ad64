/*
 * Explains in Spanish why a connection failed or an address was refused, as a DatabaseError of
 * kind Unreachable. connectionFailure hands the client library's text to meaningOf, which looks
 * for known English fragments in a fixed order and answers with a sentence built from the names
 * quoted there; when none matches, the text itself goes along on one line. badAddress takes
 * another path and compares the address's parameter names with libpq's own keywords. Nothing is
 * kept between calls, but the advice on a missing password also depends on the environment and on
 * the password file's mode.
 */
#include "platform/database/PostgresMessages.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/values/Text.h"

namespace qarn1 {
namespace {

/// The text between the double quotes that follow `before`, if the words hold it.
std::optional<std::string> quotedAfter(std::string_view words, std::string_view before) {
  // Only the first place where `before` stands is tried, and the quote may come later than right
  // after it: with 'user ', the words 'failed for user "ana"' give ana.
  const std::size_t at = words.find(before);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t open = words.find('"', at + before.size());
  // A missing opening quote passes its npos on to close, so the one test below covers both quotes.
  const std::size_t close = open == std::string_view::npos ? open : words.find('"', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return sanitized(words.substr(open + 1, close - open - 1));
}

bool holds(std::string_view words, std::string_view part) { return words.find(part) != std::string_view::npos; }

/// The server as the words name it: «127.0.0.1», puerto 5432; or this machine's, by its socket.
std::string serverOf(std::string_view words) {
  // The answer completes «El servidor ...» in the sentences of meaningOf, hence the bare phrase.
  if (holds(words, "on socket")) return "de esta máquina";
  const std::optional<std::string> host = quotedAfter(words, "connection to server at");
  if (!host) return "";
  // The search starts at the server's own part, so an earlier 'port ' in the words is not taken
  // for its port.
  const std::size_t port = words.find("port ", words.find("connection to server at"));
  std::string where = fmt::format("«{}»", *host);
  if (port != std::string_view::npos) {
    // The 5 skips 'port ' itself. If the digits run to the end, find_first_not_of gives npos and
    // the count stays huge, which substr cuts to what is left.
    const std::string_view digits = words.substr(port + 5, words.find_first_not_of("0123456789", port + 5) - port - 5);
    if (!digits.empty()) where += fmt::format(", puerto {}", digits);
  }
  return where;
}

/// The password file that the client library reads, and whether others may read it, which makes the library pass
/// it over.
std::optional<std::string> passwordFileOpenToOthers() {
  // NOLINTBEGIN(concurrency-mt-unsafe): nothing here sets the environment
  const char* chosen = std::getenv("PGPASSFILE");
  const char* home = std::getenv("HOME");
  // NOLINTEND(concurrency-mt-unsafe)
  const std::string path = chosen ? chosen : home ? std::string(home) + "/.pgpass" : "";
  struct stat status {};
  if (path.empty() || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // Any right of the group or of others counts, not reading alone: mode 640 leaves 040 under the
  // mask and the file is named, while mode 600 leaves 0.
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0) return std::nullopt;
  return chosen ? sanitized(path) : "~/.pgpass";
}

/// What the words mean to a user, when that is known.
std::optional<std::string> meaningOf(std::string_view words) {
  const std::string server = serverOf(words);
  const std::string user = quotedAfter(words, "user ").value_or("");
  // The tests run in order from here and the first match wins, so a narrow cause must stand before
  // a wider one that shares its words.
  if (holds(words, "Connection refused")) {
    return fmt::format("El servidor {} rechaza la conexión: no está en marcha, o no escucha en esa dirección y puerto.",
                       server);
  }
  if (const auto host = quotedAfter(words, "could not translate host name")) {
    return fmt::format("No se encuentra el servidor «{}»: revise su nombre en la dirección.", *host);
  }
  if (holds(words, "password authentication failed")) {
    return fmt::format("La clave del usuario «{}» no es la que guarda el servidor.", user);
  }
  if (holds(words, "no password supplied")) {
    // libpq uses the same words when it passes over a file with open rights as when no line of it
    // fits, so the file's mode decides which advice is given.
    if (const auto file = passwordFileOpenToOthers()) {
      return fmt::format(
          "Otros usuarios pueden leer {0}, y por eso no se usa: déjelo solo para usted con "
          "chmod 600 {0}",
          *file);
    }
    return "El servidor pide una clave, y ~/.pgpass no tiene ninguna para esta dirección: su línea debe nombrar el "
           "servidor como la dirección (localhost no es 127.0.0.1), y la base de datos por su nombre, o con *.";
  }
  // libpq quotes the certificate's name before these words and the requested host after them; the
  // sentence needs the host.
  if (const auto host = quotedAfter(words, "does not match host name")) {
    return fmt::format(
        "El certificado del servidor no es el de «{}»: puede ser otro servidor que se hace pasar por "
        "él.",
        *host);
  }
  if (holds(words, "root certificate file")) {
    return "Falta el certificado raíz con que comprobar el del servidor: indíquelo con sslrootcert en la dirección, o "
           "póngalo en ~/.postgresql/root.crt.";
  }
  if (holds(words, "certificate verify failed")) {
    return "El certificado del servidor no está firmado por el certificado raíz indicado.";
  }
  // This must precede the general pg_hba.conf case, which matches these words too and would send
  // the user to the administrator instead of to sslmode.
  if (holds(words, "no pg_hba.conf entry") && holds(words, "no encryption")) {
    return "El servidor solo admite conexiones cifradas: añada ?sslmode=verify-full a la dirección.";
  }
  if (holds(words, "no pg_hba.conf entry")) {
    return fmt::format(
        "El servidor no admite al usuario «{}» en esa base desde esta máquina: su administrador debe "
        "añadir una línea en pg_hba.conf.",
        user);
  }
  if (holds(words, "server does not support SSL")) {
    return "El servidor no admite conexiones cifradas, y la dirección las pide (sslmode).";
  }
  if (holds(words, "timeout expired")) {
    return fmt::format("El servidor {} no respondió a tiempo (5 segundos, o los que diga connect_timeout).", server);
  }
  // 'does not exist' alone does not tell what is missing, so the name quoted after 'database', or
  // else after 'role' below, is needed as well.
  if (const auto database = quotedAfter(words, "database"); database && holds(words, "does not exist")) {
    return fmt::format("La base de datos «{}» no existe en el servidor.", *database);
  }
  if (const auto role = quotedAfter(words, "role"); role && holds(words, "does not exist")) {
    return fmt::format("El usuario «{}» no existe en el servidor.", *role);
  }
  if (holds(words, "on socket") && holds(words, "No such file or directory")) {
    return "No hay un servidor en marcha en esta máquina, o no en ese puerto.";
  }
  if (holds(words, "starting up") || holds(words, "shutting down") || holds(words, "in recovery mode")) {
    return "El servidor está arrancando o deteniéndose: intente de nuevo en un momento.";
  }
  if (holds(words, "too many clients") || holds(words, "connection slots")) {
    return "El servidor no admite más conexiones ahora: intente de nuevo en un momento.";
  }
  // These come last because they tell only that the link broke: words holding both 'timeout
  // expired' and 'could not receive data' have already been answered as a timeout.
  for (const std::string_view lost :
       {"server closed the connection", "connection has been closed unexpectedly", "terminating connection",
        "could not receive data", "could not send data", "no connection to the server", "Connection reset",
        "SSL SYSCALL error", "connection to server was lost"}) {
    if (holds(words, lost)) return "Se perdió la conexión con el servidor.";
  }
  return std::nullopt;
}

/// The words on one line, without the tabs and breaks that the client library puts between their parts.
std::string oneLine(std::string_view words) {
  std::string line;
  bool blank = false;
  for (const char character : sanitized(words)) {
    if (character == '\n' || character == '\t' || character == ' ') {
      // A blank is only remembered here and written before the next visible character, so a run
      // shrinks to one space and none is left at either end.
      blank = !line.empty();
      continue;
    }
    if (blank) line += ' ';
    blank = false;
    line += character;
  }
  return line;
}

/// The names of the parameters that an address gives after its '?', if it has any beyond its password.
std::vector<std::string> parametersOf(std::string_view address) {
  // A '?' inside the password stands before the last '@'; searching from there keeps the rest of
  // that password from being read as parameter names.
  const std::size_t start = address.rfind('@');
  const std::size_t question = address.find('?', start == std::string_view::npos ? 0 : start);
  std::vector<std::string> names;
  if (question == std::string_view::npos) return names;
  std::string_view rest = address.substr(question + 1);
  while (!rest.empty()) {
    const std::string_view pair = rest.substr(0, rest.find('&'));
    // The value is dropped at once, since a parameter such as password would carry a secret into
    // the message.
    names.emplace_back(pair.substr(0, pair.find('=')));
    // The 1 skips the '&', which the last pair lacks: 'a=1&b=2' loses 4 characters, then min holds
    // the second cut to the 3 that remain, as remove_prefix must not pass the end.
    rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
  }
  return names;
}

}  // namespace

DatabaseError connectionFailure(std::string_view words) {
  const std::string usual = DatabaseError(Failure::Unreachable).text();
  if (const std::optional<std::string> meaning = meaningOf(words)) {
    // With a known meaning the library's own words are left out; otherwise they are the last
    // argument below.
    return DatabaseError(Failure::Unreachable, usual + "\n" + *meaning, "");
  }
  return DatabaseError(Failure::Unreachable, usual, oneLine(words));
}

DatabaseError badAddress(std::string_view address) {
  // libpq allocates this array, whose end is marked by a null keyword; the deleter gives it back
  // on each return.
  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> known(PQconndefaults(), PQconninfoFree);
  for (const std::string& name : parametersOf(address)) {
    bool isKnown = false;
    for (const PQconninfoOption* option = known.get(); option && option->keyword; ++option) {
      // Names are compared exactly, so SSLMODE in capitals counts as unknown.
      isKnown = isKnown || name == option->keyword;
    }
    if (!isKnown) {
      return DatabaseError(
          Failure::Unreachable,
          fmt::format("La dirección de la base de datos lleva un parámetro desconocido: «{}».", sanitized(name)),
          "Use postgresql://usuario@servidor/base?sslmode=verify-full, con la clave en ~/.pgpass. "
          "Se admiten sslmode, sslrootcert y connect_timeout.");
    }
  }
  // Reached when no parameter name is at fault, so the advice turns to the address's form and to
  // the characters that must be escaped in a password.
  return DatabaseError(Failure::Unreachable, "La dirección de la base de datos no es válida.",
                       "Use postgresql://usuario@servidor/base, con la clave en ~/.pgpass; una clave en la dirección "
                       "lleva %40 por @, %2F por / y %25 por %.");
}

}  // namespace qarn1
