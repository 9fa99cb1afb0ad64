#pragma once

#include <string>
#include <vector>

#include "platform/values/Field.h"
#include "platform/window/Page.h"

// The structure of a report. Every measure is in thousandths of an inch.

namespace qarn1 {

/// A control of a band, placed from the band's corner. It is built with the functions below.
struct BandControl {
  PageItem item;
  std::string name;
  const Field* field = nullptr;  // shown in place of the item's text
  std::string picture;
  bool isPageNumber = false;

  BandControl& named(std::string controlName);
  BandControl& points(int size);
  BandControl& bold();
  BandControl& italic();
  BandControl& underlined();
};

/// A strip of the page, which is never split between two.
struct Band {
  std::string name;
  int height = 0;
  std::vector<BandControl> controls;
};

struct Report {
  std::string title;
  int paperWidth = 8500;  // letter
  int paperHeight = 11000;
  /// Where the detail bands go, one below the other.
  Area body;
  /// The corner of the header, which every page has.
  int headerX = 0;
  int headerY = 0;
  Band header;
  std::vector<Band> details;
};

BandControl textAt(int x, int y, int width, std::string text);
/// A value under a numeric picture stands to the right.
BandControl fieldAt(int x, int y, int width, const Field& field, std::string picture);
/// `words`, and then the page's number in four characters.
BandControl pageNumberAt(int x, int y, int width, std::string words);
BandControl ruleAt(int x, int y, int width);
BandControl imageAt(Area area, std::string file);

}  // namespace qarn1
