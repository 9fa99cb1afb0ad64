#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace qarn1 {

/// While it lasts, the process works and has its home in one folder, and finds no program and no printer.
class Confinement {
 public:
  explicit Confinement(const std::string& folder);
  Confinement(const Confinement&) = delete;
  Confinement& operator=(const Confinement&) = delete;
  ~Confinement();

 private:
  std::filesystem::path earlierFolder_ = std::filesystem::current_path();
  std::map<std::string, std::optional<std::string>> earlierVariables_;
};

}  // namespace qarn1
