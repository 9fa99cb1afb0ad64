#include "qarn1/warehouses/Windows.h"

namespace qarn1 {

/// The list of groupings, above the components of the highlighted one.
Window Qarn1097(Field& typeWord, Field& description) {
  const Control componentButtons = line({spring(), insertButton("?Insert", "I&nsertar"),
                                         changeButton("?Change", "Ca&mbiar"), deleteButton("?Delete", "Bo&rrar")});
  const Controls controls = {
      sheet("?CURRENTTAB", {groupingCodeTab(), groupingList(typeWord), updateButtons()}),
      componentSheet(description, {componentButtons}),
      closeButtons(),
  };
  return window("Agrupaciones", controls)
      .order({"?BROWSE:1", "?Change:3", "?Delete:3", "?Close", "?Help", "?SHEET2", "?LIST", "?Insert", "?Change",
              "?Delete", "?CURRENTTAB", "?AAT:AGRUPACION", "?Select:2", "?Insert:3"});
}

}  // namespace qarn1
