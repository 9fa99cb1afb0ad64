#pragma once

#include <memory>
#include <string>

#include "platform/window/Press.h"
#include "platform/window/Scene.h"

namespace qarn1 {

class Station;

/// The results of opening a document that the desktop can tell apart, by their customary numbers.
enum class OpenResult { FileNotFound = 2, PathNotFound = 3, AccessDenied = 5, NoProgram = 31, Opened = 33 };

/// The toolkit's side. Procedure threads call it; it does its work on its own thread.
class Screen {
 public:
  virtual ~Screen() = default;

  /// Replaces all that a station shows, without waiting. Scenes of one station arrive in order. A scene that is
  /// waiting with no window and no question means that the station's procedure has returned.
  virtual void show(std::shared_ptr<Station> station, Scene scene) = 0;

  virtual void setClipboard(std::string text) = 0;
  /// Opens a file with the program that the desktop associates with it.
  virtual OpenResult openDocument(const std::string& path) = 0;
  /// Opens a new message in the desktop's mail program. False when there is none.
  virtual bool composeMail(const std::string& subject, const std::vector<std::string>& attachments) = 0;
  virtual Press& press() = 0;
};

/// Null while there is none: windows then close at once as cancelled, and messages go to the standard error.
Screen* screen();
void setScreen(Screen* screen);

}  // namespace qarn1
