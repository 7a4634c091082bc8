#pragma once
// The projection parameter file (.PRJ), a text file the user writes: the code, the
// semi-major and semi-minor axes in kilometres, then by code:
//   1, 6         central meridian (angle group), scale factor on it
//   2, 3, 8      first and second standard parallel, central meridian (angle groups)
//   4, 5, 9      central meridian
//   7            scale factor at the centre; latitude of the origin, a longitude kept
//                only as the centre longitude, latitude and longitude of point 1 and
//                of point 2 (angle groups)
//   10 to 13     latitude and longitude of the centre
// An angle group is degrees, minutes, seconds and a hemisphere letter. Items are
// separated by commas or line ends.

#include <string>
#include <string_view>

#include "platform/pc.h"
#include "projlib/angles.h"
#include "projlib/projection.h"

namespace projlib {

// The reader's error results.
inline constexpr int kProjectionFileRead = 0;
inline constexpr int kUnknownProjection = 1;     // a code the program does not accept
inline constexpr int kProjectionFileFaulty = 2;  // ends too soon, or text where a number belongs
inline constexpr int kUnusableParameters = 3;    // semi-axes or scale factor no projection can use

// Reads the file open for input on channel 5 into code, parameters (P(1) to P(8)
// cleared first; P(9), which only code 7 reads, is left alone otherwise) and the
// centre longitude, with the codes that accepted holds. Any error is shown on row 25
// with a wait for a key, after which the screen is cleared; channel 5 is closed
// however the read ends.
void readProjectionFile(platform::Pc& pc, DmsSignMemory& memory, const ProjectionSet& accepted, int& code,
                        ProjectionParameters& parameters, double& centreLongitude, int& err);

// Opens the file for input on channel 5 under its handler, which shows "AN ERROR HAS
// OCCURRED OPENING PROJECTION PARAMETERS FILE" and "RETURNING TO ALLOW RE-ENTRY.", and
// reads it with readProjectionFile. errorFlag is 0 only when the file was read; a file
// the reader refused has had its reason shown.
enum class ProjectionFileResult { Read, NotOpened, Refused };
ProjectionFileResult openProjectionFile(platform::Pc& pc, std::string_view fileName, DmsSignMemory& memory,
                                        const ProjectionSet& accepted, int& code, ProjectionParameters& parameters,
                                        double& centreLongitude, int& errorFlag);

// Lists the *.PRJ files of the current folder, then asks on row 25 for the projection
// parameter file, "ENTER FILENAME OF PROJECTION PARAMETERS (" + defaultName + ")",
// and opens and reads the reply (upper-cased; the default when empty) until a file is
// read, each failure shown on the lines below. Clears the screen then; returns the
// name of the file read.
std::string promptProjectionFile(platform::Pc& pc, std::string_view defaultName, DmsSignMemory& memory,
                                 const ProjectionSet& accepted, int& code, ProjectionParameters& parameters,
                                 double& centreLongitude, int& errorFlag);

}  // namespace projlib
