/*
 * Sounds the beep and counts the rings in an atomic both functions share.
 */
#include "platform/qt/Bell.h"

#include <QApplication>
#include <atomic>

namespace qarn1 {
namespace {

std::atomic<long> timesRung = 0;

}  // namespace

void ringBell() {
  ++timesRung;
  QApplication::beep();
}

long bellsRung() { return timesRung; }

}  // namespace qarn1
