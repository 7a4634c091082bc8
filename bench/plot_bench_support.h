#pragma once
// What the benchmarks of the plot options share: a plot option run on scripted keys
// with the build's configuration, a plain buffered write of as many bytes as the plot
// wrote, a console report that keeps the time of each run for a summary, and the
// scratch folder the data are written into.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "borelib/screen_config.h"
#include "borelib/symbols.h"
#include "platform/pc.h"
#include "qvbore/shared_state.h"

namespace plotbench {

// Runs option on a fresh state on the keys, as a user answers it: the configuration
// folder of the build, the VGA screen, line types 1 to 18, the bed identifier file and
// the symbols.
inline void runOption(const std::string& keys, const std::string& bedFile,
                      const std::function<void(qvbore::SharedState&)>& option) {
  auto pc = platform::makeScriptedPc(keys);
  pc->run(
      [&](platform::Pc& p) {
        qvbore::SharedState state(p);
        state.qvDir = std::string(QV_BINARY_DIR) + "/qvfiles/";
        borelib::screenConfigFor("VGAC", state.screen);
        for (std::size_t k = 0; k < state.lineTypes.size(); ++k)
          state.lineTypes[k] = {static_cast<std::int16_t>(k % 6 + 1), 1, 0};
        p.files.open(5, bedFile, platform::FileMode::Input);
        qvcommon::readBedIdentifiers(p.files, 5, state.bedIds);
        borelib::loadSymbolFile(p, state.qvDir, state.symbols);
        option(state);
      },
      nullptr);
}

// As many bytes, made beforehand, written to a file with one buffered write.
inline void plainWrite(benchmark::State& state, double byteCount) {
  const std::string bytes(static_cast<std::size_t>(byteCount), 'P');
  for (auto _ : state) {
    std::FILE* f = std::fopen("PLAIN.TXT", "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The console report; then summary is called with the time of each benchmark by its
// name (of a single run, or the median of repeated ones), in its unit.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  using Times = std::map<std::string, double>;
  explicit SummaryReporter(std::function<void(const Times&)> summary) : summary_(std::move(summary)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.aggregate_name.empty() || run.aggregate_name == "median")
        times_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    summary_(times_);
  }

 private:
  std::function<void(const Times&)> summary_;
  Times times_;
};

// Runs the benchmarks in a folder of that name under the system's temporary folder,
// after writeFiles has written their data there; the folder is removed at the end.
inline int runInScratchFolder(int argc, char** argv, const std::string& name, const std::function<void()>& writeFiles,
                              SummaryReporter& reporter) {
  namespace fs = std::filesystem;
  benchmark::Initialize(&argc, argv);
  fs::path dir = fs::temp_directory_path() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto old = fs::current_path();
  fs::current_path(dir);
  writeFiles();
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  fs::current_path(old);
  fs::remove_all(dir);
  return 0;
}

}  // namespace plotbench
