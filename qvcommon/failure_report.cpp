/*
 * Words a runtime failure for the user, either as the error number set out in print zones or as
 * the message with its file name in front.
 */
#include "qvcommon/failure_report.h"

#include "qvcommon/number_format.h"

namespace qvcommon {

void showErrorNumber(platform::Pc& pc, int errorNumber) {
  auto& s = pc.screen;
  s.write("AN ERROR ");
  s.zone();
  s.write(freeForm(static_cast<std::int32_t>(errorNumber)));
  s.zone();
  s.write(" HAS OCCURRED(SEE BASICA MANUAL");
  s.lineEnd();
}

std::string failureText(const platform::BasicError& error) {
  if (error.file().empty()) return error.what();
  return "FILE " + error.file() + ": " + error.what();
}

}  // namespace qvcommon
