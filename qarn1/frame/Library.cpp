/*
 * Starts and stops this library along with the four it passes its calls to, and supplies settings
 * of its own while loaded. The file-scope object acts at load, before a host can call `INIT`,
 * which may then put the host's settings in force instead.
 */
#include <atomic>

#include "platform/classes/ErrorClass.h"
#include "platform/classes/INIClass.h"
#include "platform/classes/WindowManager.h"
#include "qarn1/Qarn1.h"
#include "suite/business/TRVB.h"
#include "suite/dictionary/Dictionary.h"
#include "suite/framework/Help.h"
#include "suite/pickers/Pickers.h"

namespace qarn1 {
namespace {

/// The library's own settings, in force from load to unload unless the host gives others.
class LibrarySettings {
 public:
  LibrarySettings() {
    if (!settingsInForce()) setSettingsInForce(&file_);
  }
  ~LibrarySettings() {
    // Settings that a host has put in force meanwhile are left alone.
    if (settingsInForce() == &file_) setSettingsInForce(nullptr);
  }

 private:
  INIClass file_{(userSettingsFolder() / "Qarn1.INI").string(), formerSettingsFile("Qarn1.INI")};
};

LibrarySettings librarySettings;
std::atomic<bool> started = false;
std::atomic<bool> stopped = false;

}  // namespace

void INIT(ErrorClass* errors, INIClass* settings) {
  // `exchange` returns the earlier value, so one call alone gets past, even between threads. The
  // flag is never reset: a later `INIT` does nothing, even after `KILL`.
  if (started.exchange(true)) return;
  if (errors) setErrorsInForce(errors);
  if (settings) setSettingsInForce(settings);
  setHelpInForce(showWindowHelp);
  DZ81::INIT(errors, settings);
  QARN0::INIT(errors, settings);
  TRVB::INIT(errors, settings);
  QARNC::INIT(errors, settings);
}

void KILL() {
  if (stopped.exchange(true)) return;
  DZ81::KILL();
  QARN0::KILL();
  TRVB::KILL();
  QARNC::KILL();
}

}  // namespace qarn1
