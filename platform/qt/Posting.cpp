#include "platform/qt/Posting.h"

#include <QObject>
#include <mutex>

namespace qarn1 {

void postTo(QObject& receiver, std::function<void()> work) {
  // Qt's queue is safe by itself, but the thread sanitizer cannot see its lock, and would take all that passes
  // through it for a race. This lock it can see.
  static std::mutex posting;
  auto receive = [work = std::move(work)] {
    posting.lock();
    posting.unlock();
    work();
  };
  const std::lock_guard lock(posting);
  QMetaObject::invokeMethod(&receiver, std::move(receive), Qt::QueuedConnection);
}

}  // namespace qarn1
