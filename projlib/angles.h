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

// A latitude and a longitude as two angle groups, eight items: from the text file
// open on channel when fromFile is exactly "Y", otherwise typed after the prompt
// "DD,MM,SS,C,DDD,MM,SS,C: " (no question mark).
void readLatLonDms(platform::Pc& pc, DmsSignMemory& memory, int channel, std::string_view fromFile, double& latitude,
                   double& longitude);

}  // namespace projlib
