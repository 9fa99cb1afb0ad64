/*
 * Turns the command line into an Options value, or throws a UsageError whose Spanish text can be
 * shown to the user. getopt_long does the splitting, and its global state means that one parse per
 * run is assumed. Company and warehouse codes are checked here, while the database and the
 * procedure to open are passed on as typed.
 */
#include "host/Options.h"

#include <fmt/format.h>
#include <getopt.h>

#include "platform/values/Text.h"

namespace qarn1::host {
namespace {

// Several lists hold these codes in two characters, and would show the rows of some other company or warehouse.
constexpr int kCodeWidth = 2;

// The length is checked after the cleaning, so a value that cleaning leaves empty is refused as
// well. "123" is refused for its three characters; "1" is accepted and stays "1", without padding
// to "01".
std::string checkedCode(std::string_view what, std::string_view typed) {
  std::string code = clip(sanitized(typed));
  if (code.empty() || characterCount(code) > kCodeWidth) {
    throw UsageError(fmt::format("El código de {} «{}» debe tener uno o dos caracteres.", what, code));
  }
  return code;
}

}  // namespace

Options parseOptions(int argc, char** argv) {
  constexpr option known[] = {{"db", required_argument, nullptr, 'd'},
                              {"company", required_argument, nullptr, 'c'},
                              {"warehouse", required_argument, nullptr, 'w'},
                              {"open", required_argument, nullptr, 'o'},
                              {"help", no_argument, nullptr, 'h'},
                              {"version", no_argument, nullptr, 'v'},
                              {}};
  // In the option string below, '+' stops at the first word that is not an option, ':' reports a
  // missing value apart from an unknown option and keeps getopt from printing messages itself, and
  // "h" admits -h. The loop saves optind before each call, because afterwards it already points
  // past the option.
  Options options;
  // NOLINTNEXTLINE(concurrency-mt-unsafe): the options are read before any other thread starts.
  for (int next = optind, found; (found = getopt_long(argc, argv, "+:h", known, nullptr)) != -1; next = optind) {
    // Never what follows the name: it may be an address with a password.
    const std::string_view word = argv[next];
    // "--db=x" gives "--db". Without '=' the search answers npos, and substr then takes the whole
    // word.
    const std::string_view name = word.substr(0, word.find('='));
    if (found == '?') throw UsageError(fmt::format("No existe la opción {}.", name));
    // "--company=" arrives with an empty value, not as a missing one, so it is tested separately
    // and gets the same message.
    if (found == ':' || (optarg && *optarg == '\0')) throw UsageError(fmt::format("Falta el valor de {}.", name));

    // optarg is null for options that take no value, and a string must not be built from null. An
    // option given twice keeps its last value.
    const std::string value = optarg ? optarg : "";
    if (found == 'd') options.database = value;
    if (found == 'c') options.company = checkedCode("compañía", value);
    if (found == 'w') options.warehouse = checkedCode("bodega", value);
    if (found == 'o') options.open = value;
    if (found == 'h') options.help = true;
    if (found == 'v') options.version = true;
  }
  // The message does not repeat the word, since it could be a database address typed without --db.
  if (optind < argc) throw UsageError("Sobra un argumento. La base de datos se indica con --db.");
  return options;
}

std::string_view usage() {
  return R"(Uso: qarn1-host [--db ARCHIVO|URL] [--company C] [--warehouse W] [--open ETIQUETA]

Maestro de artículos y configuración de inventarios.

  --db ARCHIVO|URL  archivo SQLite, o postgresql://usuario@servidor/base, con la
                    clave en ~/.pgpass. Tras «?» y apartados por «&», admite
                    sslmode (verify-full en la red), sslrootcert y
                    connect_timeout (5 segundos si no se indica). Una base
                    vacía recibe sus tablas. Sin esta opción se abre una base
                    de demostración, guardada en su carpeta de datos
  --company C       compañía, de hasta dos caracteres (01 si no se indica)
  --warehouse W     bodega, de hasta dos caracteres. Si no se indica, se pregunta;
                    la base de demostración empieza en su bodega 01
  --open ETIQUETA   abre al empezar ese procedimiento, por ejemplo BrwART
  --help            muestra esta ayuda
  --version         muestra la versión
)";
}

std::string_view version() { return QARN1_VERSION; }

}  // namespace qarn1::host
