#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/Report.h"

namespace qarn1 {

/// Lays a report's bands out on pages, and sends the pages where they are wanted. It needs a screen to measure and
/// to draw. Whatever fails is reported to the user.
class ReportManager {
 public:
  explicit ReportManager(Report structure) : report_(std::move(structure)) {}

  // Before anything is printed.
  void changeFonts(const std::function<void(Font&)>& change);
  /// Turns the paper. The margin below the body stays as it was.
  void setLandscape();

  /// The image control of that name shows this file from now on, if there is such a file.
  void setImage(std::string_view controlName, const std::string& file);
  /// What a text control's field holds, in lines that fit the control and have at most so many characters.
  std::vector<std::string> linesOf(std::string_view controlName, int characters);
  /// Prints a detail band with what its fields hold now, on a new page if this one has no room for it.
  void print(std::string_view bandName);
  const std::vector<Page>& pages() const { return pages_; }

  void setCopies(int copies) { copies_ = copies; }
  /// From now on printing writes this PDF file.
  void printToFile(std::string path) { file_ = std::move(path); }
  /// Prints every page. False when they were not printed.
  bool printPages() const;
  bool saveMetafile(const Page& page, const std::string& path) const;
  /// Shows the pages, and lets the user print them. `label` is the one under which the preview keeps its settings.
  void AskPreview(const std::string& label) const;

 private:
  std::vector<BandControl*> controls();
  BandControl& control(std::string_view name);
  void place(const Band& band, int x, int y);

  Report report_;
  std::vector<Page> pages_;
  int used_ = 0;  // of the body of the last page
  int copies_ = 1;
  std::string file_;
};

/// The printer that a report goes to unless the user chooses another; blank when there is none.
std::string defaultPrinter();

}  // namespace qarn1
