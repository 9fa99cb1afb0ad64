/*
 * Gives each thread its own buffers for the structure tables.
 */
#include "suite/dictionary/Structure.h"

namespace qarn1 {

thread_local DtrTable DTR;
thread_local DtsTable DTS;
thread_local DtxTable DTX;
thread_local TrcTable TRC;

}  // namespace qarn1
