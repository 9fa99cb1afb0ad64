#pragma once

#include <mutex>

#include "platform/window/Press.h"

namespace qarn1 {

/// Reports measured, drawn and printed by Qt.
class QtPress : public Press {
 public:
  std::vector<std::string> wrap(const std::string& text, const Font& font, int width, int characters) override;
  std::string pdf(std::span<const Page> pages, const std::string& title) override;
  std::string metafile(const Page& page) override;
  std::vector<std::string> printers() override;
  bool print(std::span<const Page> pages, const std::string& title, const std::string& printer, int copies) override;

 private:
  std::mutex printing_;  // Qt's printer support is not made for two threads at once
};

}  // namespace qarn1
