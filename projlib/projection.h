#pragma once
// The transformation of points between latitude and longitude and map kilometres for
// the 13 projection codes. One Projector holds the constants of the projection last
// set up, for the whole run of a program; the caller's SetupCode says which code they
// belong to, and a set-up runs only when it differs from the code asked for.

#include <array>
#include <cstdint>

#include "platform/print_sink.h"
#include "projlib/projection_families.h"
#include "projlib/projection_faults.h"

namespace projlib {

// Longitude [0] and latitude [1] in signed decimal degrees, west and south negative.
using GeoPoint = std::array<double, 2>;
// x (easting) [0] and y (northing) [1] in the unit of the semi-axes, kilometres.
using MapPoint = std::array<double, 2>;

inline constexpr int kForward = 1;
inline constexpr int kInverse = 2;

// The codes a program's build of the library supports, and the eccentricity below
// which its transverse Mercator takes the sphere formulas.
struct ProjectionSet {
  std::uint16_t codes;  // bit k set: code k is supported
  double transverseSphereLimit;
  constexpr bool supports(int code) const { return code >= 1 && code <= 15 && ((codes >> code) & 1) != 0; }
};

// The main program: codes 1 to 8.
inline constexpr ProjectionSet kQvboreProjections{0b1'1111'1110, 1e-7};
// The editor: codes 1 to 13.
inline constexpr ProjectionSet kQvamendProjections{0b11'1111'1111'1110, 1e-5};

// Semi-axes and scale factor a set-up of the code can work with: the semi-major axis
// (the radius of the sphere) above 0 and, for codes 1 to 8, the semi-minor axis above 0
// and not above it; a scale factor (codes 1, 6 and 7) other than 0.
bool usableParameters(int code, const ProjectionParameters& p);

class Projector {
 public:
  // Messages of failed transformations are printed on messages.
  Projector(const ProjectionSet& set, platform::PrintSink& messages) : set_(set), messages_(messages) {}

  const ProjectionSet& set() const { return set_; }

  // Job 1 turns geo into map, job 2 map into geo. err is 0 on success; otherwise the
  // fault's message has been printed and the output point is left as it was.
  void projectPoint(GeoPoint& geo, MapPoint& map, int& setupCode, int code, int job,
                    const ProjectionParameters& parameters, int& err);

 private:
  Status setUp(int code, const ProjectionParameters& p);
  // Runs step on the family of a code that has been set up.
  template <class Step>
  Status onFamily(int code, Step step) const;
  void report(const ProjectionFault& fault, int& err);

  ProjectionSet set_;
  platform::PrintSink& messages_;
  Ellipsoid ellipsoid_;
  TransverseMercator transverseMercator_;
  AlbersConic albers_;
  LambertConformalConic lambert_;
  Mercator mercator_;
  Polyconic polyconic_;
  ObliqueMercator obliqueMercator_;
  EquidistantConic equidistantConic_;
  VanDerGrinten vanDerGrinten_;
  Azimuthal azimuthal_;
};

}  // namespace projlib
