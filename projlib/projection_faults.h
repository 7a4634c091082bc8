#pragma once
// The error numbers of the projection library and the message each one prints. A
// transformation that fails prints its message at the cursor and returns its number;
// it never stops the program and never hands back a point it could not compute.

#include <string_view>

namespace projlib {

struct ProjectionFault {
  int number;
  std::string_view line1;
  std::string_view line2 = {};  // empty for a one-line message
};

namespace fault {

// The driver's own: a code this program's build does not support, a job other than
// forward or inverse, and semi-axes or a scale factor no set-up can use.
inline constexpr ProjectionFault kIllegalProjection{1, "ILLEGAL PROJECTION"};
inline constexpr ProjectionFault kInvalidJob{2, "INVALID JOB REQUEST"};
inline constexpr ProjectionFault kImproperEllipsoid{3, " IMPROPER PARAMETER"};
// A point that gives no map point (a latitude or longitude that is no number).
inline constexpr ProjectionFault kNotProjected{4, "POINT CANNOT BE PROJECTED"};

// Latitude iterations of the inverses that do not settle.
inline constexpr ProjectionFault kAlbersLatitude{21, "LATITUDE FAILED TO CONVERGE"};
inline constexpr ProjectionFault kConformalLatitude{22, "LATITUDE FAILED TO CONVERGE"};
inline constexpr ProjectionFault kFootpointLatitude{23, "LATITUDE FAILED TO CONVERGE"};
inline constexpr ProjectionFault kPolyconicLatitude{24, "LATITUDE FAILED TO CONVERGE"};
// An inverse that gives no point: its latitude lies beyond a pole (a map point between
// a conic's apex and the circle of its pole, or a root of the polyconic iteration
// beyond the pole), or its longitude is no number.
inline constexpr ProjectionFault kOutsideProjection{25, "POINT LIES OUTSIDE THE PROJECTION"};

inline constexpr ProjectionFault kAlbersParallels{301, " EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE ",
                                                  " SIDES OF EQUATOR"};
inline constexpr ProjectionFault kConicParallels{401, " EQUAL LATITUDES FOR ST. PARALLELS ON OPPOSITE ",
                                                 " SIDES OF EQUATOR"};
inline constexpr ProjectionFault kConformalPole{402, "POINT CANNOT BE PROJECTED"};
inline constexpr ProjectionFault kConformalParallelAtPole{403, " STANDARD PARALLEL AT A POLE"};
inline constexpr ProjectionFault kMercatorPole{501, "TRANSFORMATION CANNOT BE COMPUTED AT THE POLES"};
inline constexpr ProjectionFault kTransverseInfinity{901, "POINT PROJECTS INTO INFINITY"};
inline constexpr ProjectionFault kStereographicAntipode{1001, "POINT PROJECTS INTO INFINITY"};
inline constexpr ProjectionFault kEqualAreaAntipode{1101, "POINT PROJECTS INTO A CIRCLE"};
inline constexpr ProjectionFault kEqualAreaRange{1102, "IMPROPER PARAMETER"};
inline constexpr ProjectionFault kEquidistantAntipode{1201, "POINT PROJECTS INTO A CIRCLE"};
inline constexpr ProjectionFault kEquidistantRange{1202, "IMPROPER PARAMETER"};
inline constexpr ProjectionFault kOrthographicFarSide{1401, "POINT CANNOT BE PROJECTED"};
inline constexpr ProjectionFault kOrthographicRange{1402, "IMPROPER PARAMETER"};
inline constexpr ProjectionFault kVanDerGrintenRange{1901, "IMPROPER PARAMETER"};
inline constexpr ProjectionFault kVanDerGrintenLow{1902, "LOW LATITUDE FAILED TO CONVERGE"};
inline constexpr ProjectionFault kVanDerGrintenHigh{1902, "HIGH LATITUDE FAILED TO CONVERGE"};
inline constexpr ProjectionFault kObliqueInfinity{2001, "POINT PROJECTS INTO INFINITY"};
inline constexpr ProjectionFault kObliqueParameters{2002, " IMPROPER PARAMETER"};

}  // namespace fault

// What a set-up or a step returns: nothing on success, else the fault.
using Status = const ProjectionFault*;

}  // namespace projlib
