#pragma once

#include <string>
#include <vector>

#include "platform/window/Colour.h"

// A finished page of a report, as plain data. Every measure is in thousandths of an inch.

namespace qarn1 {

inline constexpr int kUnitsPerInch = 1000;

struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Font {
  std::string typeface = "Arial";
  int points = 8;
  Colour colour = 0;
  bool bold = false;
  bool italic = false;
  bool underlined = false;
};

/// One thing drawn on a page.
struct PageItem {
  enum class Kind {
    Text,    // one line; narrowed where it has no room, and then cut short
    Number,  // to the right; narrowed where it has no room, but never cut
    Rule,    // along the top of its area
    Image,   // the picture file that `text` names, scaled to fit
  };

  Kind kind = Kind::Text;
  Area area;
  std::string text;
  Font font;
};

struct Page {
  int width = 0;
  int height = 0;
  std::vector<PageItem> items;
};

}  // namespace qarn1
