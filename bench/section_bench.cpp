// How fast the section views draw a large section into an HP-GL disk file: 100 wells of
// 250 beds each, every bed its own hatched box (one set of lines or two). Option 9 adds
// three numeric traces; beside it, the same number of bytes written to a file with one
// plain buffered write: the plot should run at a fifth of that speed or better, and take
// well under a second. Option 10 draws the same wells from the same list with their
// beds joined, by lines and by fills (a pass over the wells for each of the four bed
// identifiers).
//
// Run: build/release/bench/section_bench plus the usual --benchmark_... options. The
// data base and control files are written once into a folder under the system's
// temporary folder, and removed at the end.

#include <benchmark/benchmark.h>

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
#include "platform/pc.h"
#include "qvbore/options.h"
#include "qvbore/shared_state.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWells = 100;
constexpr int kBedsPerWell = 250;
const char* const kBedIds[] = {"SAND", "SHALE", "LIME", "COAL"};

struct BenchData {
  double plotBytes = 0;
  // The HP-GL size of each plot, by benchmark.
  std::map<std::string, double> bytes;
};
BenchData data;

void writeFiles() {
  platform::FileChannels files;
  biolib::DataBase db(files);
  db.openDataBase("BIG");
  biolib::DataBaseHeader header;
  header.headerWord2 = 1;
  header.variableCount = 3;
  header.title = "SECTION BENCHMARK";
  db.writeHeader(header);
  biolib::BedArrays beds(biolib::kMainBedCapacity);
  std::ofstream list(fs::path(".") / "BIG.LST", std::ios::binary);
  for (int w = 0; w < kWells; ++w) {
    for (int b = 0; b < kBedsPerWell; ++b) {
      auto k = static_cast<std::size_t>(b);
      beds.bedIds[k] = std::string(kBedIds[b % 4]) + std::string(8 - std::string(kBedIds[b % 4]).size(), ' ');
      beds.bedTops[k] = static_cast<float>(2 * b);
      beds.bedBottoms[k] = static_cast<float>(2 * b + 2);
      beds.bedValues[k] = {static_cast<float>(10 + (b * 7 + w) % 20), static_cast<float>(2 + (b % 5) * 0.1),
                           static_cast<float>(20 + (b * 13 + w) % 60), 0, 0};
    }
    biolib::WellRecord well;
    well.wellId = "W-" + std::to_string(w + 1);
    well.topElevation = 1000;
    well.totalDepth = 2 * kBedsPerWell;
    well.latitude = 39;
    well.longitude = -104.8;
    well.plunge = 90;
    biolib::appendWellWithBeds(db, header, well, beds, kBedsPerWell);
    list << well.wellId << "," << 0.3 * (w + 0.5) << "\r\n";
  }
  db.close();
  list << "\"          \",30\r\n";
  std::ofstream(fs::path(".") / "BIG.BED", std::ios::binary)
      << "SAND,2,0,1,0.03,45\r\nSHALE,3,2,1,0.03,0\r\nLIME,4,0,2,0.04,30\r\nCOAL,1,0,2,0.02,45\r\n";
  std::ofstream(fs::path(".") / "BIG.PRJ", std::ios::binary)
      << "1\r\n6378.2064\r\n6356.5838\r\n104,48,45,W\r\n0.9996\r\n";
  std::ofstream(fs::path(".") / "BIG.NTC", std::ios::binary) << "TRACE\r\n5,0,0,100\r\n6,0,2,10\r\n7,2,0,400\r\n";
  // Type 3, 500 feet at 25 feet an inch: 20 inches high, 30 long.
  std::ofstream(fs::path(".") / "BIG.SEC", std::ios::binary)
      << "3\r\n450,1050,25,50,0.1\r\n12000\r\n1,1\r\nN\r\n4,4\r\n0.08,0.1\r\nNOSTRAT,,0\r\nN,0,0\r\nBIG.LST\r\n";
}

// A whole option on scripted keys, as a user answers it.
void plotOnce(void (*option)(qvbore::SharedState&, const std::string&), const std::string& keys) {
  plotbench::runOption(keys, "BIG.BED", [option](qvbore::SharedState& state) { option(state, "BIG"); });
}

void plotOnce() {
  plotOnce(qvbore::plotStandardSection, "BIG.PRJ\nD\nY\nBIG.NTC\nBIG.SEC\nBIG.HPG\n0,0,30000,30000\n");
}

void BM_SectionPlot(benchmark::State& state) {
  for (auto _ : state) plotOnce();
  data.plotBytes = static_cast<double>(fs::file_size("BIG.HPG"));
  data.bytes["BM_SectionPlot"] = data.plotBytes;
  state.counters["hpgl_bytes"] = data.plotBytes;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.plotBytes));
}

// Option 10 on the same list; connect is "L" for lines, "F" for fills.
void specialSection(benchmark::State& state, const std::string& name, const std::string& connect) {
  const std::string file = "BIG" + connect + ".HPG";
  for (auto _ : state)
    plotOnce(qvbore::plotSpecialSection, "D\nBIG.SEC\nY\n" + connect + "\n" + file + "\n0,0,30000,30000\n");
  double bytes = static_cast<double>(fs::file_size(file));
  data.bytes[name] = bytes;
  state.counters["hpgl_bytes"] = bytes;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
void BM_SpecialSectionLines(benchmark::State& state) { specialSection(state, "BM_SpecialSectionLines", "L"); }
void BM_SpecialSectionFills(benchmark::State& state) { specialSection(state, "BM_SpecialSectionFills", "F"); }

// As many bytes written with one plain buffered write.
void BM_PlainWrite(benchmark::State& state) {
  if (data.plotBytes == 0) plotOnce(), data.plotBytes = static_cast<double>(fs::file_size("BIG.HPG"));
  plotbench::plainWrite(state, data.plotBytes);
}

BENCHMARK(BM_SectionPlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpecialSectionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpecialSectionFills)->Unit(benchmark::kMillisecond);

// The console report, then each plot's time and size, and option 9's time over the
// plain write's.
void summary(const plotbench::SummaryReporter::Times& times) {
  for (const auto& [name, bytes] : data.bytes) {
    auto time = times.find(name);
    if (time != times.end()) std::printf("%-24s %8.1f ms %10.0f bytes of HP-GL\n", name.c_str(), time->second, bytes);
  }
  auto plot = times.find("BM_SectionPlot"), plain = times.find("BM_PlainWrite");
  if (plot == times.end() || plain == times.end()) return;
  std::printf("HP-GL: %.0f bytes; the plot takes %.1f times the plain write of as many bytes\n", data.plotBytes,
              plot->second / plain->second);
}

}  // namespace

int main(int argc, char** argv) {
  plotbench::SummaryReporter reporter(summary);
  return plotbench::runInScratchFolder(argc, argv, "qv_section_bench", writeFiles, reporter);
}
