#pragma once
// Angles as the users write them: degrees, minutes, seconds and a hemisphere letter.

#include <string>
#include <string_view>

#include "platform/pc.h"
#include "platform/print_sink.h"

namespace projlib {

// The sign of the last angle group whose letter was N, S, E or W, shared by every
// caller for the whole run of a program; 0 until the first such group. A group with
// any other letter takes this sign.
struct DmsSignMemory {
  double sign = 0;
};

// (|degrees| + |minutes| / 60 + |seconds| / 3600) with the sign of the letter: + for
// "N" and "E", - for "S" and "W". The caller's letter is upper-cased in place. Any
// other letter prints "INVALID CODE " on a line of its own and takes the remembered
// sign.
double dmsToDegrees(DmsSignMemory& memory, platform::PrintSink& messages, std::string& hemisphere, double degrees,
                    double minutes, double seconds);

// An angle group typed as one answer: degrees, minutes and seconds, and the hemisphere
// letter upper-cased.
struct DmsAnswer {
  double degrees = 0;
  double minutes = 0;
  double seconds = 0;
  std::string hemisphere;
};

// Reads an angle group typed at the cursor after the prompt and "? "; the cursor stays
// on the line after the answer. An empty letter is taken as emptyLetter.
DmsAnswer inputDms(platform::Pc& pc, std::string_view prompt, std::string_view emptyLetter);

// Whether dmsToDegrees knows the letter: "N", "S", "E" or "W".
bool isHemisphereLetter(std::string_view letter);

// A latitude and a longitude as two angle groups, eight items: from the text file
// open on channel when fromFile is exactly "Y", otherwise typed after the prompt
// "DD,MM,SS,C,DDD,MM,SS,C: " (no question mark).
void readLatLonDms(platform::Pc& pc, DmsSignMemory& memory, int channel, std::string_view fromFile, double& latitude,
                   double& longitude);

}  // namespace projlib
