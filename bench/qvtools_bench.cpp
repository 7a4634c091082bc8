// How the utility's operations scale: the export of a data base to its exchange file,
// the import of that file, and the merge of two data bases, each for 1,000, 10,000 and
// 100,000 wells of 10 beds. The time per well (the inverse of items_per_second) must
// stay the same from the smallest to the largest.
//
// Run: build/bench/qvtools_bench plus the usual --benchmark_... options. The data
// bases are written once, in a folder under the system's temporary folder, and
// removed at the end.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "platform/pc.h"
#include "qvtools/options.h"
#include "qvtools/utility_state.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBedsPerWell = 10;
fs::path benchDir;

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

fs::path dataBase(int wells, char copy) { return benchDir / ("IN" + std::to_string(wells) + copy); }
fs::path exchangeFile(int wells) { return benchDir / ("IN" + std::to_string(wells) + ".TXT"); }
fs::path output() { return benchDir / "OUT"; }

void removeOutput() {
  for (const char* ext : {".NDX", ".BSF", ".TXT"}) fs::remove(output().string() + ext);
}

// Runs an operation of the utility on scripted keys.
void runOperation(void (*operation)(qvtools::UtilityState&), const std::string& keys) {
  auto pc = platform::makeScriptedPc(keys);
  pc->run([&](platform::Pc& p) {
    qvtools::UtilityState state(p);
    operation(state);
  });
}

void writeDataBase(const fs::path& name, int wells) {
  platform::FileChannels files;
  biolib::DataBase db(files);
  db.openDataBase(name.string());
  biolib::DataBaseHeader header;
  header.headerWord2 = 1;
  header.variableCount = 2;
  header.title = "BENCHMARK";
  header.corners = {{{41, -106}, {40, -106}, {40, -105}, {41, -105}}};
  db.writeHeader(header);
  biolib::BedArrays beds(kBedsPerWell);
  for (int w = 0; w < wells; ++w) {
    for (int b = 0; b < kBedsPerWell; ++b) {
      auto k = static_cast<std::size_t>(b);
      beds.bedIds[k] = "BED" + std::to_string(b);
      beds.bedTops[k] = static_cast<float>(10 * b);
      beds.bedBottoms[k] = static_cast<float>(10 * b + 10);
      beds.bedValues[k] = {static_cast<float>(w % 1000) / 8, static_cast<float>(b), 0, 0, 0};
    }
    biolib::WellRecord well;
    well.wellId = "W" + std::to_string(w);
    well.topElevation = 5000 + static_cast<float>(w % 500);
    well.totalDepth = 100;
    well.latitude = 40 + (w % 1000) * 1e-3;
    well.longitude = -106 + (w / 1000 % 1000) * 1e-3;
    well.plunge = 90;
    biolib::appendWellWithBeds(db, header, well, beds, kBedsPerWell);
  }
  db.close();
}

// The inputs of one size, made when a benchmark first asks for them.
void prepare(int wells) {
  static std::map<int, bool> made;
  if (made[wells]) return;
  writeDataBase(dataBase(wells, 'A'), wells);
  writeDataBase(dataBase(wells, 'B'), wells);
  runOperation(qvtools::exportAscii, dataBase(wells, 'A').string() + "\n" + quoted(exchangeFile(wells)) + "\n");
  made[wells] = true;
}

void BM_Export(benchmark::State& state) {
  int wells = static_cast<int>(state.range(0));
  prepare(wells);
  std::string keys = dataBase(wells, 'A').string() + "\n" + quoted(fs::path(output().string() + ".TXT")) + "\n";
  for (auto _ : state) runOperation(qvtools::exportAscii, keys);
  state.SetItemsProcessed(state.iterations() * wells);
}

void BM_Import(benchmark::State& state) {
  int wells = static_cast<int>(state.range(0));
  prepare(wells);
  std::string keys = quoted(exchangeFile(wells)) + "\n" + output().string() + "\n";
  for (auto _ : state) {
    state.PauseTiming();
    removeOutput();
    state.ResumeTiming();
    runOperation(qvtools::importAscii, keys);
  }
  state.SetItemsProcessed(state.iterations() * wells);
}

void BM_MergeTwo(benchmark::State& state) {
  int wells = static_cast<int>(state.range(0));
  prepare(wells);
  std::string keys = output().string() + "\nMERGED\n41,0,0,N,106,0,0,W\n40,0,0,N,106,0,0,W\n40,0,0,N,105,0,0,W\n" +
                     "41,0,0,N,105,0,0,W\n2\n" + dataBase(wells, 'A').string() + "\n" + dataBase(wells, 'B').string() +
                     "\n\n";
  for (auto _ : state) {
    state.PauseTiming();
    removeOutput();
    state.ResumeTiming();
    runOperation(qvtools::mergeDataBases, keys);
  }
  // Both inputs' wells are copied.
  state.SetItemsProcessed(state.iterations() * 2 * wells);
}

BENCHMARK(BM_Export)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeTwo)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchDir = fs::temp_directory_path() / "qv_qvtools_bench";
  fs::remove_all(benchDir);
  fs::create_directories(benchDir);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(benchDir);
  return 0;
}
