/*
 * Builds the exception that carries a failure's kind, its text for users and the driver's message.
 * The short constructor looks up the usual Spanish text and hands over to the full one, which
 * composes what() by asking showsDriverMessage whether the driver's words add anything.
 */
#include "platform/database/DatabaseError.h"

namespace qarn1 {
namespace {

const char* usualText(Failure failure) {
  switch (failure) {
    case Failure::None:
      return "";
    case Failure::NotFound:
      return "El registro no existe.";
    case Failure::EndOfRows:
      return "No hay más registros.";
    case Failure::Duplicate:
      return "Ya existe un registro con la misma llave.";
    case Failure::Changed:
      return "Otro usuario cambió o borró el registro después de que usted lo leyó. Vuelva a abrirlo.";
    case Failure::InUse:
      return "El registro está en uso.";
    case Failure::Statement:
      return "La base de datos rechazó la operación.";
    case Failure::Locked:
      return "La base de datos está bloqueada por otro usuario. Intente de nuevo.";
    case Failure::Unreachable:
      return "No hay conexión con la base de datos.";
    case Failure::Damaged:
      return "El archivo no es una base de datos o está dañado.";
    case Failure::Storage:
      return "No se puede escribir: el disco está lleno o no admite escritura.";
    case Failure::Layout:
      return "Las tablas de la base de datos no son las de este programa.";
    case Failure::Filter:
      return "El filtro no es válido.";
  }
  return "";
}

}  // namespace

// For the listed failures the driver's message is left out only beside the usual text. Locked with
// its usual text shows that alone, while Locked with a text of its own, or Statement with either,
// shows both.
bool showsDriverMessage(Failure failure, std::string_view text) {
  switch (failure) {
    case Failure::NotFound:
    case Failure::EndOfRows:
    case Failure::Duplicate:
    case Failure::Changed:
    case Failure::InUse:
    case Failure::Locked:
    case Failure::Damaged:
    case Failure::Storage:
      return text != usualText(failure);
    default:
      return true;
  }
}

DatabaseError::DatabaseError(Failure failure, std::string driverMessage)
    : DatabaseError(failure, usualText(failure), std::move(driverMessage)) {}

// The base is initialised first, while both strings are still whole; only afterwards are they
// moved into the members. An empty driver message adds no line break.
DatabaseError::DatabaseError(Failure failure, std::string text, std::string driverMessage)
    : std::runtime_error(driverMessage.empty() || !showsDriverMessage(failure, text) ? text
                                                                                     : text + "\n" + driverMessage),
      failure_(failure),
      text_(std::move(text)),
      driverMessage_(std::move(driverMessage)) {}

}  // namespace qarn1
