/*
 * Holds the one screen pointer, atomic because several threads use it.
 */
#include "platform/window/Screen.h"

#include <atomic>

namespace qarn1 {
namespace {
std::atomic<Screen*> installed = nullptr;
}

Screen* screen() { return installed; }
void setScreen(Screen* screen) { installed = screen; }

}  // namespace qarn1
