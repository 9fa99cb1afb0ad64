#pragma once

#include <cstdint>
#include <functional>

namespace qarn1 {

/// What a procedure is called to do. The numbers are fixed: they pass between the libraries of the suite.
enum class Request : std::uint8_t { None = 0, Insert = 1, Change = 2, Delete = 3, Select = 4, View = 6 };
enum class Response : std::uint8_t { None = 0, Completed = 1, Cancelled = 2 };

extern thread_local constinit Request GlobalRequest;
extern thread_local constinit Response GlobalResponse;

/// A window procedure: it reads GlobalRequest, and answers in GlobalResponse and the record buffers.
using WindowProcedure = void (*)();

/// Rows that the caller writes along with the record that a called form saves or deletes: they are written after it,
/// in its transaction, so that both are kept or neither. False (once the failure is reported) undoes both.
using WriteAlong = std::function<bool(Request)>;

/// Calls a procedure with a request, whatever the caller's rights and mode.
Response call(WindowProcedure procedure, Request request = Request::None, WriteAlong along = {});

/// What the caller handed over to be written along, for the window that is being built; none for any window after it.
WriteAlong takeWriteAlong();

}  // namespace qarn1
