#include "suite/business/TRVB.h"

namespace qarn1 {

void TRVB::INIT(ErrorClass* /*errors*/, INIClass* /*settings*/) {}

void TRVB::KILL() {}

}  // namespace qarn1
