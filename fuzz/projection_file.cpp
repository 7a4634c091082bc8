// The projection parameter file (.PRJ), read as the main program (codes 1 to 8) and
// the editor (codes 1 to 13) read it, then points projected forward and back with
// what it gave: about the centre longitude, from the equator to near the poles. A file
// that cannot be used is refused with a message and a key; a projection that cannot
// take a point says so. Nothing else may come out of either.
#include <array>

#include "fuzz/support.h"
#include "projlib/projection_file.h"
#include "qvcommon/channels.h"

namespace {

void readAndProject(const projlib::ProjectionSet& set) {
  auto pc = fuzz::scriptedPc("\n");
  pc->files.open(qvcommon::kAuxiliaryChannel, "FUZZ.PRJ", platform::FileMode::Input);
  projlib::DmsSignMemory memory;
  int code = 0, err = 0;
  projlib::ProjectionParameters parameters{};
  double centre = 0;
  projlib::readProjectionFile(*pc, memory, set, code, parameters, centre, err);
  fuzz::expect(!pc->files.isOpen(qvcommon::kAuxiliaryChannel), "the reader closes its channel");
  if (err != projlib::kProjectionFileRead) return;

  projlib::Projector projector(set, pc->screen);
  int setupCode = 0;
  const std::array<projlib::GeoPoint, 5> points = {
      {{centre, 0}, {centre + 1, 45}, {centre - 3, -30}, {centre + 0.5, 89.9}, {centre - 179, -60}}};
  for (projlib::GeoPoint geo : points) {
    projlib::MapPoint map{};
    projector.projectPoint(geo, map, setupCode, code, projlib::kForward, parameters, err);
    if (err != 0) continue;
    projlib::GeoPoint back{};
    projector.projectPoint(back, map, setupCode, code, projlib::kInverse, parameters, err);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::writeFile("FUZZ.PRJ", fuzz::asText(data, size));
  readAndProject(projlib::kQvboreProjections);
  readAndProject(projlib::kQvamendProjections);
  return 0;
}
