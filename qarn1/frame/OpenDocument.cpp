/*
 * Asks the screen to open a document and turns a failure into a message that names the path.
 */
#include "qarn1/frame/OpenDocument.h"

#include "platform/window/Message.h"
#include "platform/window/Screen.h"

namespace qarn1 {
namespace {

std::string textOf(OpenResult result) {
  switch (result) {
    case OpenResult::FileNotFound:
      return "File not found";
    case OpenResult::PathNotFound:
      return "Path not found";
    case OpenResult::AccessDenied:
      return "Sharing violation";
    case OpenResult::NoProgram:
      return "No program associated with this file";
    case OpenResult::Opened:
      break;
  }
  // `Opened` leaves the switch and ends here; the empty text is what `OpenDocument` takes for
  // success.
  return {};
}

}  // namespace

void OpenDocument(std::string_view path) {
  const std::string document = clip(path);
  // Without a screen the result counts as `NoProgram`, so the null pointer is not followed.
  const std::string failure = textOf(screen() ? screen()->openDocument(document) : OpenResult::NoProgram);
  if (!failure.empty()) message(failure + "\n" + document, {}, MessageIcon::None);
}

}  // namespace qarn1
