#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/window/Page.h"

namespace qarn1 {

/// Shows a report a page at a time, until the user leaves or `print` succeeds; of a report without pages it says so.
/// The zoom is remembered under `label`.
void previewPages(const std::string& label, const std::string& title, const std::vector<Page>& pages,
                  const std::function<bool()>& print);

}  // namespace qarn1
