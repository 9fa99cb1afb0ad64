/*
 * Gives each thread its own buffers for variable definitions and values.
 */
#include "suite/dictionary/Variables.h"

namespace qarn1 {

thread_local VgsTable VGS;
thread_local VgsdTable VGSD;

}  // namespace qarn1
