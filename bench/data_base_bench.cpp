// How fast a whole data base is read through the library, beside a plain sequential
// read of the same two files. The plots and the utility read every well and every
// bed of large data bases, so the library must not cost much more than the reading
// itself: no system call per record.
//
// Run: build/bench/data_base_bench [--wells=N] plus the usual --benchmark_... options.
// The data base (100,000 wells of 10 beds by default) is written once, through the
// library, into a folder under the system's temporary folder, and removed at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBedsPerWell = 10;

struct BenchData {
  fs::path dir;
  std::string name;  // the data base name, without extension
  int wells = 100000;
  double bytes = 0;  // both files
};
BenchData data;

void writeDataBase() {
  platform::FileChannels files;
  biolib::DataBase db(files);
  db.openDataBase(data.name);
  biolib::DataBaseHeader header;
  header.headerWord2 = 1;
  header.variableCount = 2;
  header.title = "BENCHMARK";
  db.writeHeader(header);
  biolib::BedArrays beds(biolib::kMainBedCapacity);
  for (int w = 0; w < data.wells; ++w) {
    for (int b = 0; b < kBedsPerWell; ++b) {
      auto k = static_cast<std::size_t>(b);
      beds.bedIds[k] = "BED" + std::to_string(b);
      beds.bedTops[k] = static_cast<float>(10 * b);
      beds.bedBottoms[k] = static_cast<float>(10 * b + 10);
      beds.bedValues[k] = {static_cast<float>(w), static_cast<float>(b), 0, 0, 0};
    }
    biolib::WellRecord well;
    well.wellId = "W" + std::to_string(w);
    well.topElevation = 1000;
    well.totalDepth = 100;
    well.latitude = 40 + w * 1e-5;
    well.longitude = -105;
    well.plunge = 80;
    biolib::appendWellWithBeds(db, header, well, beds, kBedsPerWell);
  }
  db.close();
  data.bytes = static_cast<double>(fs::file_size(data.name + ".NDX") + fs::file_size(data.name + ".BSF"));
}

// Every header, well and bed run, as a plot or the utility reads them.
void readThroughLibrary(benchmark::State& state, bool corrected) {
  platform::FileChannels files;
  biolib::DataBase db(files);
  biolib::BedArrays beds(biolib::kMainBedCapacity);
  for (auto _ : state) {
    db.openDataBase(data.name);
    biolib::DataBaseHeader header = db.readHeader();
    double sum = 0;
    for (float r = 2; r <= header.wellCount + 1; r += 1) {
      biolib::WellRecord well = db.readWell(r);
      float top = well.topElevation, shift = 0;
      int count =
          db.readBeds(well.firstBedRecord, well.lastBedRecord, beds, corrected, corrected, well.plunge, top, shift);
      sum += beds.bedBottoms[static_cast<std::size_t>(count - 1)] + static_cast<double>(beds.bedIds[0][3]);
    }
    db.close();
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.bytes));
}

void BM_LibraryRead(benchmark::State& state) { readThroughLibrary(state, false); }
void BM_LibraryReadCorrected(benchmark::State& state) { readThroughLibrary(state, true); }

// The same two files read from start to end in blocks of the size the channels read.
void BM_PlainRead(benchmark::State& state) {
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    std::size_t total = 0;
    for (const char* ext : {".NDX", ".BSF"}) {
      std::FILE* f = std::fopen((data.name + ext).c_str(), "rb");
      if (!f) {
        state.SkipWithError("cannot open the data base");
        return;
      }
      std::setvbuf(f, nullptr, _IONBF, 0);
      std::size_t n;
      while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
        total += n;
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
      }
      std::fclose(f);
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.bytes));
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryReadCorrected)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--wells=", 8) == 0) {
      data.wells = std::stoi(argv[i] + 8);
    } else {
      args.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  data.dir = fs::temp_directory_path() / "qv_data_base_bench";
  fs::remove_all(data.dir);
  fs::create_directories(data.dir);
  data.name = (data.dir / "BENCH").string();
  writeDataBase();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(data.dir);
  return 0;
}
