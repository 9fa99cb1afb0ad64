#pragma once

#include <cstdint>

namespace qarn1 {

/// What a procedure is called to do. The numbers are fixed: they pass between the libraries of the suite.
enum class Request : std::uint8_t { None = 0, Insert = 1, Change = 2, Delete = 3, Select = 4, View = 6 };
enum class Response : std::uint8_t { None = 0, Completed = 1, Cancelled = 2 };

extern thread_local constinit Request GlobalRequest;
extern thread_local constinit Response GlobalResponse;

/// A window procedure: it reads GlobalRequest, and answers in GlobalResponse and the record buffers.
using WindowProcedure = void (*)();

/// Calls a procedure with a request, whatever the caller's rights and mode.
Response call(WindowProcedure procedure, Request request = Request::None);

}  // namespace qarn1
