#pragma once
// What the fuzz targets share: a scratch folder that is the current directory, files
// written from the fuzzed bytes, a scripted PC, and the inputs cut into parts.
//
// A target lets through only the outcomes its reader promises (a refusal with a
// message, a standard error that the programs report by number, the scripted keys
// running out while a dialogue waits); any other exception escapes, and libFuzzer
// reports it like a crash.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/pc.h"

namespace fuzz {

// A promise of the reader that the input broke: the message on standard error, then
// an abort, which libFuzzer reports with the input.
[[noreturn]] void broken(const char* promise);
inline void expect(bool kept, const char* promise) {
  if (!kept) broken(promise);
}

// The fuzzed bytes as text.
inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of its own for this process, made the current directory on the first call
// and removed when the process ends; its path ends with a slash.
const std::string& scratchFolder();

// Writes the bytes as the file name of the scratch folder (replacing it).
void writeFile(const std::string& name, std::string_view bytes);
// The bytes of a file of the scratch folder; empty when there is none.
std::string readFile(const std::string& name);

// A PC on the scripted back end with these keys; its screens and its printer go
// nowhere, and its pauses take no time.
std::unique_ptr<platform::Pc> scriptedPc(std::string keys = {});

// The devices a plot draws on, made ready on the PC: the graphics screen of the
// VGA mode, with a world window of plotter units about its centre ("S"), and the
// HP-GL disk file on the plot channel ("D").
inline constexpr const char* kPlotDevices[] = {"S", "D"};
void openPlotDevices(platform::Pc& pc);

// The text before the first separator and the text after it (empty when there is none).
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator);

}  // namespace fuzz
