#include "platform/classes/Request.h"

namespace qarn1 {

thread_local constinit Request GlobalRequest = Request::None;
thread_local constinit Response GlobalResponse = Response::None;

Response call(WindowProcedure procedure, Request request) {
  GlobalRequest = request;
  GlobalResponse = Response::None;
  procedure();
  return GlobalResponse;
}

}  // namespace qarn1
