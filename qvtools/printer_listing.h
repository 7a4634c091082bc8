#pragma once
// Lines of a listing sent to the printer. A printer that cannot take them is reported
// once; the lines after it are not sent, and the program goes on.

#include <string_view>

#include "platform/error.h"
#include "qvtools/utility_state.h"

namespace qvtools {

class PrinterListing {
 public:
  explicit PrinterListing(UtilityState& state) : state_(state) {}
  // Ends the print job if finish() was not called (without a report).
  ~PrinterListing();
  PrinterListing(const PrinterListing&) = delete;
  PrinterListing& operator=(const PrinterListing&) = delete;

  // False once the printer has failed.
  bool line(std::string_view text);
  // Ends the print job; false when the printer failed, now or before.
  bool finish();
  bool failed() const { return failed_; }

 private:
  void report(const platform::BasicError& error);

  UtilityState& state_;
  bool failed_ = false;
  bool finished_ = false;
};

}  // namespace qvtools
