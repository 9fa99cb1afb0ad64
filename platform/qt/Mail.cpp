#include "platform/qt/Mail.h"

#include <QFileInfo>
#include <QProcess>
#include <chrono>
#include <future>
#include <thread>

namespace qarn1 {

bool startMailProgram(const std::string& subject, const std::vector<std::string>& attachments) {
  QStringList arguments = {"--utf8", "--subject", QString::fromStdString(subject)};
  for (const std::string& file : attachments) {
    arguments << "--attach" << QFileInfo(QString::fromStdString(file)).absoluteFilePath();
  }
  // xdg-email fails at once when it finds no program, but may stay for as long as the one that it started.
  std::packaged_task run([arguments] { return QProcess::execute("xdg-email", arguments); });
  std::future<int> exitCode = run.get_future();
  std::thread(std::move(run)).detach();
  return exitCode.wait_for(std::chrono::seconds(3)) == std::future_status::timeout || exitCode.get() == 0;
}

}  // namespace qarn1
