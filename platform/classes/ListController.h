#pragma once

#include "platform/window/Scene.h"

namespace qarn1 {

class LiveControl;

/// What a window asks of whatever fills one of its lists.
class ListController {
 public:
  virtual ~ListController() = default;

  virtual LiveControl& control() = 0;
  /// The window is about to run.
  virtual void open() = 0;
  /// Reads the rows again.
  virtual void Reset() = 0;
  /// Puts the highlighted row into its buffers.
  virtual void UpdateBuffer() = 0;
  /// An input to the list, or a key while it has the focus. False when it means nothing to the list.
  virtual bool TakeEvent(const Input& input) = 0;
  /// Some other control of the window was accepted: it may be the list's button, locator or sheet.
  virtual void TakeAccepted(LiveControl& /*other*/) {}
};

}  // namespace qarn1
