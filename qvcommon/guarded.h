#pragma once
// Guarded operations: the caller clears its error flag, runs the operation with its
// handler armed, and tests the flag afterwards. When the operation fails, the handler
// runs in its place: it reports the failure (or not) and gives the value for the flag
// (1 as a rule); the program goes on after the failing operation, which has had no
// other effect. Outside a guarded operation a failure ends the program with the
// standard message of its error number.

#include <utility>

#include "platform/error.h"

namespace qvcommon {

// Handler: int(int errorNumber), returning the flag value.
template <class Operation, class Handler>
void guarded(int& errorFlag, Operation&& operation, Handler&& handler) {
  errorFlag = 0;
  try {
    std::forward<Operation>(operation)();
  } catch (const platform::BasicError& e) {
    errorFlag = std::forward<Handler>(handler)(e.number());
  }
}

}  // namespace qvcommon
