/*
 * Hands a request, its answer and the rows to write along between a caller and a window procedure
 * through variables that each thread has for itself.
 */
#include "platform/classes/Request.h"

#include <utility>

namespace qarn1 {
namespace {

thread_local WriteAlong handedOver;

}  // namespace

thread_local constinit Request GlobalRequest = Request::None;
thread_local constinit Response GlobalResponse = Response::None;

Response call(WindowProcedure procedure, Request request, WriteAlong along) {
  // A nested call overwrites both globals, so a procedure must read its request before it calls
  // another.
  GlobalRequest = request;
  GlobalResponse = Response::None;
  handedOver = std::move(along);
  procedure();
  handedOver = nullptr;  // a procedure that opened no window
  return GlobalResponse;
}

WriteAlong takeWriteAlong() { return std::exchange(handedOver, nullptr); }

}  // namespace qarn1
