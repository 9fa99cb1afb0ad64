/*
 * Checks INIClass against a file on disk: `Update` and `Fetch` do the work, while `write` and
 * `contents` go round the class to set up and compare the exact bytes. Threads and forked
 * processes then update one file at once, to show that no entry is lost. The last tests cover a
 * file taken over from another folder and paths that cannot be written.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/classes/INIClass.h"

namespace qarn1 {
namespace {

class SettingsFile : public testing::Test {
 protected:
  // Removing a file that is not there is no error, and `remove` also takes the empty directory
  // that one test leaves at this path.
  ~SettingsFile() override {
    std::filesystem::remove(settings_.path());
    std::filesystem::remove(settings_.path() + ".lock");
  }

  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next call reads it.
  void write(std::string_view contents) { std::ofstream(settings_.path(), std::ios::binary) << contents; }

  std::string contents() {
    std::ifstream file(settings_.path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // The process id keeps test programs that run side by side off each other's file.
  INIClass settings_{testing::TempDir() + "qarn1-settings-" + std::to_string(getpid()) + ".ini"};
};

TEST_F(SettingsFile, IsCreatedWithItsValueAsItStands) {
  EXPECT_EQ(settings_.Fetch("Categorias", "Funcionarios", "()"), "()");
  EXPECT_TRUE(settings_.Update("Categorias", "Funcionarios", "(Vendedor, \"A\";b=c)"));
  EXPECT_EQ(contents(), "[Categorias]\nFuncionarios=(Vendedor, \"A\";b=c)\n");
  EXPECT_EQ(settings_.Fetch("CATEGORIAS", "funcionarios"), "(Vendedor, \"A\";b=c)");
}

TEST_F(SettingsFile, KeepsWhatWasWrittenByHand) {
  write("\xEF\xBB\xBF[A]\r\n;x=0\r\nx = 1\r\nname = Due\xF1o\r\nempty=\r\n\r\n[B]\r\nx=2");
  EXPECT_EQ(settings_.Fetch("A", "x"), "1");
  // An entry with nothing after the equals sign is present, so the fallback is not used.
  EXPECT_EQ(settings_.Fetch("A", "empty", "fallback"), "");
  EXPECT_EQ(settings_.Fetch("A", "name"), "Dueño");

  // The value is the same, so the line keeps its spaces and its single-byte ñ, which `Fetch` gives
  // as UTF-8.
  settings_.Update("A", "name", "Dueño");
  settings_.Update("B", "x", "3");
  // The line break becomes a space, or the value would start a section [C] of its own. The entry
  // goes after the last one of [A], before the blank line.
  settings_.Update("A", "y", "4\n[C]");
  EXPECT_EQ(contents(),
            "\xEF\xBB\xBF[A]\r\n;x=0\r\nx = 1\r\nname = Due\xF1o\r\nempty=\r\ny=4 [C]\r\n\r\n[B]\r\nx=3\r\n");
}

TEST_F(SettingsFile, LosesNoUpdateBetweenThreads) {
  {
    // The threads join as this vector goes out of scope, so all updates are done before the
    // reading starts. Each thread has its own object, so a lock inside one object would not be
    // enough.
    std::vector<std::jthread> threads;
    for (int index = 0; index < 8; ++index) {
      threads.emplace_back([&, index] { INIClass(settings_.path()).Update("A", std::to_string(index), "set"); });
    }
  }
  for (int index = 0; index < 8; ++index) EXPECT_EQ(settings_.Fetch("A", std::to_string(index)), "set");
}

TEST_F(SettingsFile, LosesNoUpdateBetweenProcesses) {
  constexpr int kProcesses = 4;
  constexpr int kEntries = 40;
  std::vector<pid_t> children;
  for (int process = 0; process < kProcesses; ++process) {
    const pid_t child = fork();
    if (child == 0) {
      for (int entry = 0; entry < kEntries; ++entry) {
        INIClass(settings_.path()).Update(std::to_string(process), std::to_string(entry), "set");
      }
      // Leaves without running destructors; the fixture's would delete the file while the other
      // processes still write to it.
      _exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
  }
  int kept = 0;
  for (int process = 0; process < kProcesses; ++process) {
    for (int entry = 0; entry < kEntries; ++entry)
      kept += settings_.Fetch(std::to_string(process), std::to_string(entry)) == "set";
  }
  EXPECT_EQ(kept, kProcesses * kEntries);
}

/// Where an earlier version kept the file, in the folder that the program was started from: it stands in until the
/// first update, which writes what it held, with the update, where the file belongs. It is left as it was.
TEST_F(SettingsFile, TakesOverTheFileThatWasKeptElsewhere) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(testing::TempDir()) / ("qarn1-moved-" + std::to_string(getpid()));
  const fs::path former = folder / "before" / "CatgFUN.ini";
  fs::create_directories(former.parent_path());
  std::ofstream(former) << "; mine\n[Categorias]\nFuncionarios=(Uno)\n";
  const INIClass moved((folder / "new" / "config" / "CatgFUN.ini").string(), former.string());

  EXPECT_EQ(moved.Fetch("Categorias", "Funcionarios"), "(Uno)");
  // Reading alone creates nothing in the new place.
  EXPECT_FALSE(fs::exists(moved.path()));
  EXPECT_TRUE(moved.Update("Categorias", "Funcionarios", "(Uno)"));  // unchanged, and still taken over
  EXPECT_TRUE(moved.Update("Otra", "x", "1"));
  std::ifstream file(moved.path());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
            "; mine\n[Categorias]\nFuncionarios=(Uno)\n[Otra]\nx=1\n");
  std::ofstream(former) << "[Categorias]\nFuncionarios=(Dos)\n";
  // Once taken over, the former file no longer counts, even when it changes.
  EXPECT_EQ(moved.Fetch("Categorias", "Funcionarios"), "(Uno)");
  // Only the former file itself is in its folder: no lock file was left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(former.parent_path()), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}

TEST_F(SettingsFile, SaysWhenItCannotBeWritten) {
  write("");
  // The parent is a regular file, so no folder can be made below it, whatever rights the user has.
  EXPECT_FALSE(INIClass(settings_.path() + "/no/folder.ini").Update("A", "x", "1"));
  std::filesystem::remove(settings_.path());
  std::filesystem::create_directory(settings_.path());
  EXPECT_FALSE(settings_.Update("A", "x", "1"));
  EXPECT_EQ(settings_.Fetch("A", "x", "fallback"), "fallback");
}

}  // namespace
}  // namespace qarn1
