/*
 * Keeps the last error of each thread and passes texts for the user to one reporter that all
 * threads share. Failed operations store their error in the thread's status object, and the free
 * functions at the end read it back from there. Reports go through the connection, which delays
 * them past an open transaction, and then to the chosen reporter or the built-in one.
 */
#include "platform/classes/ErrorClass.h"

#include <atomic>

#include "platform/database/Database.h"
#include "platform/values/Text.h"
#include "platform/window/LiveWindow.h"
#include "platform/window/Message.h"

namespace qarn1 {
namespace {

// Null means that the standard reporter serves. Atomic, because any thread may read it while
// another sets it.
std::atomic<ErrorClass*> chosenErrors;

}  // namespace

std::string TableError::description() const {
  const bool shows = !driverMessage.empty() && showsDriverMessage(static_cast<Failure>(code), text);
  return shows ? text + "\n" + driverMessage : text;
}

ErrorStatusClass& ErrorStatusClass::ofThisThread() {
  thread_local ErrorStatusClass status;
  return status;
}

void ErrorStatusClass::setError(TableError error) { lastError_ = std::move(error); }

void ErrorStatusClass::setError(const DatabaseError& error) {
  setError({error.code(), error.text(), error.driverMessage()});
}

// Code 0 already means success, so the usual case after a good operation costs one comparison and
// no string assignments.
void ErrorStatusClass::clearError() {
  if (lastError_.code != 0) lastError_ = {};
}

void ErrorClass::report(const std::string& text) { message(text, caption(), MessageIcon::Error); }

void ErrorClass::SetProcedureName(std::string_view name, const LiveWindow* window) {
  ErrorStatusClass::ofThisThread().setProcedureName(name, window);
}

std::string ErrorClass::procedureName() const { return ErrorStatusClass::ofThisThread().procedureName(); }

// A window titled " Clientes " gives "Error en Clientes"; no window, or a blank title, gives plain
// "Error".
std::string ErrorClass::caption() const {
  const LiveWindow* window = ErrorStatusClass::ofThisThread().procedureWindow();
  const std::string title = window ? trim(window->title()) : std::string();
  return title.empty() ? "Error" : "Error en " + title;
}

ErrorClass& errorsInForce() {
  static ErrorClass standard;
  // Read once into a local, so that the test and the dereference see the same pointer even if
  // another thread changes it in between.
  ErrorClass* chosen = chosenErrors;
  return chosen ? *chosen : standard;
}

void setErrorsInForce(ErrorClass* errors) { chosenErrors = errors; }

void reportError(std::string text) {
  connection().afterTransaction([text = std::move(text)] {
    // Copied before reporting, since the reporter may itself run table operations that replace the
    // thread's error.
    TableError error = lastError();
    errorsInForce().report(text);
    ErrorStatusClass::ofThisThread().setError(std::move(error));
  });
}

void tellFailure(std::string text) noexcept {
  try {
    reportError(std::move(text));
  } catch (...) {  // NOLINT(bugprone-empty-catch): the reporter is what failed, and nothing is left to tell with
  }
}

// Needs a non-null pointer, as rethrowing a null one is undefined. TableError does not derive from
// std::exception, so it has a handler of its own.
std::string unforeseenFailure(const std::exception_ptr& failure) {
  std::string detail;
  try {
    std::rethrow_exception(failure);
  } catch (const DatabaseError& error) {
    detail = TableError{error.code(), error.text(), error.driverMessage()}.description();
  } catch (const TableError& error) {
    detail = error.description();
  } catch (const std::exception& error) {
    detail = error.what();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a type of no known kind has nothing more to tell
  }
  const std::string text = "Se produjo un error imprevisto, y la ventana se cierra.";
  return detail.empty() ? text : text + "\n\n" + detail;
}

const TableError& lastError() { return ErrorStatusClass::ofThisThread().lastError(); }

int ERRORCODE() { return lastError().code; }

std::string ERROR() { return lastError().text; }

std::string FILEERRORMSG() { return lastError().driverMessage; }

}  // namespace qarn1
