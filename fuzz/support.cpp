/*
 * Gives the targets their files, scripted PC and plot devices. The first write or read of a file
 * creates the scratch folder through scratchFolder and makes it current, so code that opens files
 * by bare name has to come after it.
 */
#include "fuzz/support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "qvcommon/channels.h"

namespace fuzz {

void broken(const char* promise) {
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

const std::string& scratchFolder() {
  static const std::string folder = [] {
    namespace fs = std::filesystem;
    // Memory-backed when the host has it: the targets write a file or two per input.
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("qv_fuzz_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would otherwise lend its files to this
    // run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    // The exit handler captures nothing, so the path must be static; being constructed before the
    // handler is registered, it is destroyed only after the handler has run.
    static const fs::path made = dir;
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(made, ignored);
    });
    return dir.string() + "/";
  }();
  return folder;
}

void writeFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(scratchFolder() + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::string& name) {
  std::ifstream in(scratchFolder() + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::unique_ptr<platform::Pc> scriptedPc(std::string keys) {
  return platform::makeScriptedPc(std::move(keys), nullptr, {}, "/dev/null");
}

void openPlotDevices(platform::Pc& pc) {
  pc.video.setMode(12);
  // A plot of 10 by 7.5 inches at 1016 plotter units an inch.
  pc.video.picture().setViewport(0, 0, 639, 479);
  // The window is 10160 by 7620 units, 4 to 3 like the 640 by 480 pixels, so shapes keep their
  // proportions.
  pc.video.picture().setWindow(-5 * 1016, -3.75 * 1016, 5 * 1016, 3.75 * 1016);
  pc.files.open(qvcommon::kPlotChannel, "FUZZ.HPG", platform::FileMode::Output);
}

std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator) {
  auto at = text.find(separator);
  // "A" and "A," split at a comma both give "A" and an empty rest; "A,B,C" gives "A" and "B,C".
  // Both views point into the caller's text, which must outlive them.
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace fuzz
