#pragma once

namespace qarn1 {

class ErrorClass;
class INIClass;

/// The start and stop of the business functions. They keep no state, and report through the tables' managers.
namespace TRVB {

void INIT(ErrorClass* errors, INIClass* settings);
void KILL();

}  // namespace TRVB
}  // namespace qarn1
