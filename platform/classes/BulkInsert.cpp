#include "platform/classes/BulkInsert.h"

#include <thread>

#include "platform/classes/Attempt.h"
#include "platform/database/Driver.h"

namespace qarn1 {
namespace {

using Clock = std::chrono::steady_clock;

/// How long others may have to wait. Much shorter groups spend their time writing the same index pages again.
constexpr auto kGroupTime = std::chrono::milliseconds(500);
/// SQLite keeps no queue for its lock: another program only gets it by finding it free.
constexpr auto kPause = std::chrono::milliseconds(4);

}  // namespace

Level BulkInsert::add() {
  if (group_ && Clock::now() >= groupEnd_) {
    if (const Level committed = commit(true); committed != Level::Benign) return committed;
    std::this_thread::sleep_for(kPause);
  }
  if (!group_) {
    if (const Level begun = attempt([this] { group_.emplace(); }); begun != Level::Benign) return begun;
    groupEnd_ = Clock::now() + kGroupTime;
  }
  return file_.queueInsert();
}

Level BulkInsert::finish() { return group_ ? commit(false) : Level::Benign; }

Level BulkInsert::commit(bool moreToCome) {
  std::int64_t inGroup = 0;
  const Level flushed = file_.flushInserts(&inGroup);
  // A copy: the commit below may set another error.
  const TableError refusal = lastError();  // NOLINT(performance-unnecessary-copy-initialization)
  const Level committed = attempt([&] {
    if (moreToCome) connection().driver().expectMoreCommits();
    group_->commit();
  });
  group_.reset();
  if (committed == Level::Benign) inserted_ += inGroup;
  if (flushed == Level::Benign) return committed;
  ErrorStatusClass::ofThisThread().setError(refusal);
  return flushed;
}

}  // namespace qarn1
