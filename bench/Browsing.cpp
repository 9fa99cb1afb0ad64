/*
 * Times five steps of browsing the item list, each through the window and then as a query for one
 * page of rows. Every step starts where the one before left the list, so their order matters, and
 * the highlighted code or the rows shown prove that the step was taken.
 */
#include <fmt/core.h>

#include "bench/Rows.h"
#include "bench/Workloads.h"

namespace qarn1 {

BrowsingTimes measureBrowsing(WindowDriver& driver, int items, int rounds) {
  constexpr std::string_view list = "?BROWSE:1";
  const auto requireAt = [&](std::string_view step, int item) {
    require(step, driver.highlighted(list).at(0), itemCode(item));
  };
  // Reads as many rows as the list shows at that moment, so the window must be open when this is
  // called.
  const auto page = [&](std::string_view rest) {
    return fmt::format("SELECT * FROM ART WHERE {} {} LIMIT {}", kInWarehouse, rest, driver.rows(list).size());
  };
  const auto pageFrom = [&](int item) {
    return page(fmt::format("AND ARTICULO >= '{}' ORDER BY ARTICULO", itemCode(item)));
  };

  Timings open, locate, pageDown, end, tab;
  for (int round = 0; round < rounds; ++round) {
    driver.set("ART:ARTICULO", "");
    open.timeWindow([&] { driver.open("BrwART"); });
    open.timeBare(page("ORDER BY ARTICULO"));
    requireAt("open", 1);

    // Another place each round, so that no round finds its rows in a cache.
    const int sought = items / 2 * (round + 1) / rounds;
    // Typing the code is left out of the time; only the Enter that starts the search counts.
    driver.focusOn("?ART:ARTICULO").key("Ctrl+A").keys(itemCode(sought));
    locate.timeWindow([&] { driver.key("Enter"); });
    locate.timeBare(pageFrom(sought));
    requireAt("locate", sought);

    const int shown = static_cast<int>(driver.rows(list).size());
    // Rows count from 1. With item 500 highlighted on row 5 of 20, the last row holds 500 + 20 - 5
    // = 515, and a page further the highlight must be on 535.
    const int lastShown = sought + shown - driver.row(list);
    // From the last row, PgDown has to fetch a new page and not just move the highlight.
    driver.choose(list, shown);
    pageDown.timeWindow([&] { driver.key("PgDown"); });
    pageDown.timeBare(pageFrom(lastShown + 1));
    requireAt("page", lastShown + shown);

    end.timeWindow([&] { driver.key("End"); });
    end.timeBare(page("ORDER BY ARTICULO DESC"));
    requireAt("End", items);

    const Texts byCode = driver.column(list, 1);
    tab.timeWindow([&] { driver.choose("?CURRENTTAB", 2); });
    tab.timeBare(page("ORDER BY DESCRIPCION, ARTICULO"));
    require("tab", driver.column(list, 1) == byCode ? "the same rows" : "other rows", "other rows");
    driver.close();
  }
  return {{"open", open}, {"tab", tab}, {"locate", locate}, {"page", pageDown}, {"End", end}};
}

}  // namespace qarn1
