#pragma once
// Positions typed or read as degrees, minutes, seconds and a hemisphere letter.

#include <string_view>

#include "biolib/data_base.h"
#include "qvtools/text_file.h"
#include "qvtools/utility_state.h"

namespace qvtools {

// (|degrees| + |minutes| / 60 + |seconds| / 3600) * sign.
double dmsToDecimal(double sign, double degrees, double minutes, double seconds);

// The position of eight items: latitude degrees, minutes, seconds, letter, then the
// same for the longitude. The letters count whatever their case: a latitude is
// positive for N and negative for any other letter, a longitude positive for E and
// negative for any other.
biolib::LatLon latLonFromDms(double latDegrees, double latMinutes, double latSeconds, std::string_view latLetter,
                             double lonDegrees, double lonMinutes, double lonSeconds, std::string_view lonLetter);

// One position from the keyboard after the prompt "DD,MM,SS,C,DDD,MM,SS,C: ".
biolib::LatLon inputLatLonDms(UtilityState& state);
// One position from an open text file.
biolib::LatLon inputLatLonDms(TextItems& items);

}  // namespace qvtools
