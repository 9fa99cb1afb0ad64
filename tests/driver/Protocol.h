#pragma once

#include <string>

namespace qarn1 {

class WindowDriver;

/// Carries out one line of the protocol, a JSON object, and answers with the line that describes the top window.
std::string answerRequest(WindowDriver& driver, const std::string& request);

}  // namespace qarn1
