/*
 * Writes a file through the C library's stream and reports the first failure to the user in
 * Spanish. The constructor, write and close each check their own call and go to fail, which clears
 * good_. From then on write does nothing, while close still releases the stream.
 */
#include "platform/classes/OutputFile.h"

#include <fmt/core.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/classes/ErrorClass.h"
#include "platform/values/Text.h"

namespace qarn1 {
namespace {

std::string reasonOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "La carpeta no existe.";
    case EACCES:
    case EPERM:
    case EROFS:
      return "No tiene permiso para escribir allí.";
    case EISDIR:
      return "Ese es el nombre de una carpeta.";
    case ENOSPC:
    case EDQUOT:
      return "No queda espacio en el disco.";
    default:
      return std::generic_category().message(error);
  }
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)), file_(std::fopen(path_.c_str(), "wbe")) {
  if (!file_) fail("crear");
}

OutputFile& OutputFile::write(std::string_view bytes) {
  if (good_ && file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail("escribir");
  return *this;
}

OutputFile& OutputFile::writeLine(std::string_view text) { return write(clippedView(text)).write("\r\n"); }

// file_ is emptied before the result is looked at, so a second call, such as the destructor's,
// closes nothing and repeats the answer. fclose flushes the buffer, so a full disk may show only
// here.
bool OutputFile::close() {
  if (file_ && std::fclose(std::exchange(file_, nullptr)) != 0 && good_) fail("escribir");
  return good_;
}

void OutputFile::fail(std::string_view verb) {
  // errno is read first, before another call can change it.
  const std::string reason = reasonOf(errno);
  good_ = false;
  reportError(fmt::format("No se pudo {} el archivo {}\n{}", verb, path_, reason));
}

}  // namespace qarn1
