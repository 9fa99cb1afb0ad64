#pragma once

#include <string>
#include <vector>

namespace qarn1 {

/// Opens a new message in the desktop's mail program. False when there is none. It may wait a few seconds.
bool startMailProgram(const std::string& subject, const std::vector<std::string>& attachments);

}  // namespace qarn1
