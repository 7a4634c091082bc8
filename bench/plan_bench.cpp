// How fast option 11 draws a plan view into an HP-GL disk file: 1,000, 10,000 and
// 100,000 wells of five beds on a grid over a 15-minute sheet, each posted with the
// thickness of its sand (posting option 7) and written to an X,Y,Z file. Beside each,
// the same number of bytes (the HP-GL and the X,Y,Z file together) written with one
// plain buffered write. The time per well should not grow with the number of wells.
//
// Run: build/release/bench/plan_bench plus the usual --benchmark_... options. The data
// bases and control files are written once into a folder under the system's temporary
// folder, and removed at the end.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/plot_bench_support.h"
#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "borelib/screen_config.h"
#include "borelib/symbols.h"
#include "platform/pc.h"
#include "qvbore/options.h"
#include "qvbore/shared_state.h"

namespace {

namespace fs = std::filesystem;

const long kWellCounts[] = {1000, 10000, 100000};

// The bytes the plot and its X,Y,Z file came to, by number of wells.
std::map<long, double> plotBytes;

std::string dataBaseName(long wells) { return "W" + std::to_string(wells); }

void writeDataBase(long wells) {
  platform::FileChannels files;
  biolib::DataBase db(files);
  db.openDataBase(dataBaseName(wells));
  biolib::DataBaseHeader header;
  header.headerWord2 = 1;
  header.variableCount = 3;
  header.title = "PLAN BENCHMARK";
  db.writeHeader(header);
  biolib::BedArrays beds(biolib::kMainBedCapacity);
  const char* ids[] = {"ALLUVIUM", "SHALE-U ", "SANDST-A", "SHALE-B ", "LIMESTON"};
  auto side = static_cast<long>(std::ceil(std::sqrt(static_cast<double>(wells))));
  for (long w = 0; w < wells; ++w) {
    float sand = 40 + static_cast<float>(w % 37) + 0.25f;
    float depths[] = {0, 12, 700, 700 + sand, 800 + sand, 900 + sand};
    for (std::size_t b = 0; b < 5; ++b) {
      beds.bedIds[b] = ids[b];
      beds.bedTops[b] = depths[b];
      beds.bedBottoms[b] = depths[b + 1];
      beds.bedValues[b] = {20, 2.3f, 60, 0, 0};
    }
    biolib::WellRecord well;
    well.wellId = "B-" + std::to_string(w + 1);
    well.topElevation = 6200;
    well.totalDepth = depths[5];
    // A grid inside the sheet, a little in from its edges.
    well.latitude = 39.001 + 0.248 * static_cast<double>(w / side) / static_cast<double>(side);
    well.longitude = -104.999 + 0.248 * static_cast<double>(w % side) / static_cast<double>(side);
    well.plunge = 90;
    biolib::appendWellWithBeds(db, header, well, beds, 5);
  }
  db.close();
}

void writeFiles() {
  for (long wells : kWellCounts) writeDataBase(wells);
  std::ofstream(fs::path(".") / "B.BED", std::ios::binary)
      << "ALLUVIUM,1,0,0,0,0\r\nSHALE-U,2,0,0,0,0\r\nSANDST-A,3,0,1,0.05,45\r\nSHALE-B,4,2,1,0.06,0\r\n"
         "LIMESTON,6,0,2,0.06,0\r\n";
  std::ofstream(fs::path(".") / "B.PRJ", std::ios::binary)
      << "1\r\n6378.2064\r\n6356.5838\r\n104,52,30,W\r\n0.9996\r\n";
  // The sheet at 1:36000, about 24 by 30 inches.
  std::ofstream(fs::path(".") / "B.PLN", std::ios::binary)
      << "7\r\n39,15,0,N,105,0,0,W\r\n39,0,0,N,105,0,0,W\r\n39,0,0,N,104,45,0,W\r\n39,15,0,N,104,45,0,W\r\n"
         "36000,36000\r\n0.5,0.5\r\nN\r\n4,4\r\n0.05,0.075\r\nNOSTRAT,,0\r\n2,14,30\r\nSANDST-A,\"\"\r\n";
}

// The whole option on scripted keys, as a user answers it.
void plotOnce(long wells) {
  plotbench::runOption("B.PRJ\nD\nB.PLN\n\nY\nB.XYZ\nG\n2\nB.HPG\n0,0,40000,40000\nN\nN\n", "B.BED",
                       [wells](qvbore::SharedState& state) { qvbore::plotPlanView(state, dataBaseName(wells)); });
}

double writtenBytes() { return static_cast<double>(fs::file_size("B.HPG") + fs::file_size("B.XYZ")); }

void BM_PlanView(benchmark::State& state) {
  long wells = state.range(0);
  for (auto _ : state) plotOnce(wells);
  plotBytes[wells] = writtenBytes();
  state.counters["bytes"] = plotBytes[wells];
}

// As many bytes written with one plain buffered write.
void BM_PlainWrite(benchmark::State& state) {
  long wells = state.range(0);
  if (plotBytes.count(wells) == 0) plotOnce(wells), plotBytes[wells] = writtenBytes();
  plotbench::plainWrite(state, plotBytes[wells]);
}

BENCHMARK(BM_PlanView)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The console report, then per number of wells the time per well and the plot's time
// over the plain write's.
void summary(const plotbench::SummaryReporter::Times& times) {
  for (long wells : kWellCounts) {
    std::string n = "/" + std::to_string(wells);
    auto plot = times.find("BM_PlanView" + n), plain = times.find("BM_PlainWrite" + n);
    if (plot == times.end() || plain == times.end()) continue;
    std::printf("%6ld wells: %.0f bytes, %.2f microseconds a well, %.1f times the plain write of as many bytes\n",
                wells, plotBytes[wells], plot->second * 1000 / static_cast<double>(wells),
                plot->second / plain->second);
  }
}

}  // namespace

int main(int argc, char** argv) {
  plotbench::SummaryReporter reporter(summary);
  return plotbench::runInScratchFolder(argc, argv, "qv_plan_bench", writeFiles, reporter);
}
