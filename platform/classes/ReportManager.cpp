/*
 * Fills pages band by band and then sends them to a PDF file, a printer, a metafile or the
 * preview. print decides where a band goes and starts pages, and place copies the band's controls
 * there as finished items. Since the items are copies, later changes to fonts, paper or fields do
 * not reach what is already placed. pages_ and used_ together tell where the next band goes.
 */
#include "platform/classes/ReportManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/classes/ErrorClass.h"
#include "platform/classes/OutputFile.h"
#include "platform/classes/PrintPreview.h"
#include "platform/values/Picture.h"
#include "platform/window/Message.h"
#include "platform/window/Screen.h"

namespace qarn1 {
namespace {

Press& press() { return screen()->press(); }

/// The only printer, or the one that the user chooses among several.
std::optional<std::string> choosePrinter() {
  const std::vector<std::string> printers = press().printers();
  if (printers.empty()) {
    message("No hay ninguna impresora instalada.", "Imprimir", MessageIcon::Warning);
    return std::nullopt;
  }
  // A single printer is taken without asking; a menu left without a choice gives no printer.
  const std::optional<int> chosen = printers.size() == 1 ? 0 : popupMenu(printers);
  return chosen ? std::optional(printers.at(*chosen)) : std::nullopt;
}

}  // namespace

std::string defaultPrinter() {
  const std::vector<std::string> printers = press().printers();
  return printers.empty() ? "" : printers.front();
}

// The pointers lead into report_ itself, so changes made through them count for every band printed
// afterwards.
std::vector<BandControl*> ReportManager::controls() {
  std::vector<BandControl*> all;
  for (BandControl& each : report_.header.controls) all.push_back(&each);
  for (Band& band : report_.details) {
    for (BandControl& each : band.controls) all.push_back(&each);
  }
  return all;
}

BandControl& ReportManager::control(std::string_view name) {
  for (BandControl* each : controls()) {
    if (equalsIgnoringCase(each->name, name)) return *each;
  }
  throw std::logic_error(fmt::format("{} has no control {}", report_.title, name));
}

void ReportManager::changeFonts(const std::function<void(Font&)>& change) {
  for (BandControl* each : controls()) change(each->item.font);
}

void ReportManager::setLandscape() {
  // Must come before the swap, as it needs the old measures. Paper of 210 by 297 with a body 250
  // high loses 87, which leaves 163 on a height of 210: 47 remain outside the body before and
  // after.
  report_.body.height -= report_.paperHeight - report_.paperWidth;
  std::swap(report_.paperWidth, report_.paperHeight);
}

void ReportManager::setImage(std::string_view controlName, const std::string& file) {
  // Taking an error code keeps an unreachable path from throwing; the control then keeps the image
  // it had.
  std::error_code unreachable;
  if (std::filesystem::is_regular_file(file, unreachable)) control(controlName).item.text = file;
}

std::vector<std::string> ReportManager::linesOf(std::string_view controlName, int characters) {
  // The control must have a field, as it is read without a check.
  const BandControl& box = control(controlName);
  return press().wrap(box.field->text(), box.item.font, box.item.area.width, characters);
}

void ReportManager::print(std::string_view bandName) {
  const auto band = std::ranges::find(report_.details, bandName, &Band::name);
  if (band == report_.details.end()) throw std::logic_error(fmt::format("{} has no band {}", report_.title, bandName));

  // A band that fills the rest exactly still fits: with a body of 100 and 80 used, 20 stays on the
  // page and 30 starts another. A band taller than the body is placed whole on a new page, without
  // being split.
  if (pages_.empty() || used_ + band->height > report_.body.height) {
    // The page is added before the header is placed, because place writes to the last page.
    pages_.push_back({report_.paperWidth, report_.paperHeight, {}});
    used_ = 0;
    place(report_.header, report_.headerX, report_.headerY);
  }
  place(*band, report_.body.x, report_.body.y + used_);
  used_ += band->height;
}

void ReportManager::place(const Band& band, int x, int y) {
  for (const BandControl& control : band.controls) {
    PageItem& item = pages_.back().items.emplace_back(control.item);
    item.area.x += x;
    item.area.y += y;
    if (control.field) item.text = Picture(control.picture).format(*control.field);
    // The count of pages so far is the number of the page being filled. It follows the control's
    // text, padded to four places: page 3 adds three blanks and a 3.
    if (control.isPageNumber) item.text += fmt::format("{:>4}", pages_.size());
  }
}

bool ReportManager::printPages() const {
  // A file set by printToFile comes before any printer, and the copies do not matter then.
  // OutputFile reports its own failure.
  if (!file_.empty()) return OutputFile(file_).write(press().pdf(pages_, report_.title)).close();

  const std::optional<std::string> printer = choosePrinter();
  if (!printer) return false;
  // A count of copies below 1 prints one.
  if (press().print(pages_, report_.title, *printer, std::max(copies_, 1))) return true;
  reportError("No se pudo imprimir en " + *printer);
  return false;
}

bool ReportManager::saveMetafile(const Page& page, const std::string& path) const {
  return OutputFile(path).write(press().metafile(page)).close();
}

void ReportManager::AskPreview(const std::string& label) const {
  // The preview prints through printPages, so a printer not chosen or a failed print answers false
  // and leaves it open.
  previewPages(label, report_.title, pages_, [this] { return printPages(); });
}

}  // namespace qarn1
