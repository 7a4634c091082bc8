/*
 * Passes lines to the printer until the first error, which is reported and sets failed_; from then
 * on line() returns false without touching the printer. finish() ends the job and reports an
 * error, while the destructor ends an unfinished job silently.
 */
#include "qvtools/printer_listing.h"

#include <string>

#include "platform/error.h"
#include "qvtools/dialogue.h"

namespace qvtools {

PrinterListing::~PrinterListing() {
  if (finished_) return;
  try {
    state_.pc.printer.endJob();
  } catch (const platform::BasicError&) {
  }
}

bool PrinterListing::line(std::string_view text) {
  if (failed_) return false;
  try {
    state_.pc.printer.line(text);
  } catch (const platform::BasicError& e) {
    report(e);
  }
  return !failed_;
}

bool PrinterListing::finish() {
  // Set before anything can fail, so the destructor does not end the job a second time.
  finished_ = true;
  if (failed_) return false;
  try {
    state_.pc.printer.endJob();
  } catch (const platform::BasicError& e) {
    report(e);
  }
  return !failed_;
}

void PrinterListing::report(const platform::BasicError& error) {
  failed_ = true;
  std::vector<std::string> lines{std::string("THE PRINTER CANNOT BE WRITTEN TO: ") + error.what()};
  for (std::string& line : state_.pc.printer.failureHint()) lines.push_back(std::move(line));
  reportAndWait(state_, lines);
}

}  // namespace qvtools
