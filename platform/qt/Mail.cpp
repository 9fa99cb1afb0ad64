#include "platform/qt/Mail.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

namespace qarn1 {

// Without QProcess: the thread that waits may outlive Qt, and Qt's way of forking derails the thread sanitizer.
bool startMailProgram(const std::string& subject, const std::vector<std::string>& attachments) {
  std::vector<std::string> words = {"xdg-email", "--utf8", "--subject", subject};
  for (const std::string& file : attachments) {
    std::error_code noWorkingDirectory;
    words.insert(words.end(), {"--attach", std::filesystem::absolute(file, noWorkingDirectory).string()});
  }
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) return false;

  // xdg-email fails at once when it finds no program, but may stay for as long as the one that it started.
  std::packaged_task wait([child] {
    int status = 0;
    return TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
  });
  std::future<bool> succeeded = wait.get_future();
  std::thread(std::move(wait)).detach();
  return succeeded.wait_for(std::chrono::seconds(3)) == std::future_status::timeout || succeeded.get();
}

}  // namespace qarn1
