#pragma once

#include <QModelIndex>
#include <string>
#include <vector>

#include "tests/driver/WindowDriver.h"

namespace qarn1 {

class ControlView;
class RowsView;

/// `id` tells a prompt from the control that it labels. Blank for pure layout.
std::string nameOf(int id, const ControlView& view);
ShownControl read(int id, ControlView& view);
/// From the top down, without those that are folded away.
std::vector<QModelIndex> unfoldedRows(const RowsView& list);

}  // namespace qarn1
