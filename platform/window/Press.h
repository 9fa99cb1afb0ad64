#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/window/Page.h"

namespace qarn1 {

/// The toolkit's side of a report. It works on the calling thread, so a long report holds up no other window.
class Press {
 public:
  virtual ~Press() = default;

  /// The text in lines no wider than `width` and no longer than `characters`. Its own line breaks are kept.
  virtual std::vector<std::string> wrap(const std::string& text, const Font& font, int width, int characters) = 0;

  /// The bytes of a PDF file, of one page or more of one size.
  virtual std::string pdf(std::span<const Page> pages, const std::string& title) = 0;
  /// The bytes of a metafile (.wmf) that holds a picture of the page.
  virtual std::string metafile(const Page& page) = 0;

  /// The desktop's printers, the default one first.
  virtual std::vector<std::string> printers() = 0;
  /// False when the printer did not take the pages.
  virtual bool print(std::span<const Page> pages, const std::string& title, const std::string& printer, int copies) = 0;
};

}  // namespace qarn1
