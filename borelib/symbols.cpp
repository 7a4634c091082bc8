#include "borelib/symbols.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "borelib/device.h"
#include "borelib/file_loading.h"
#include "borelib/hatching.h"
#include "borelib/stroke_font.h"
#include "platform/error.h"
#include "qvcommon/number_format.h"
#include "qvcommon/text_items.h"

namespace borelib {
namespace {

constexpr float kRadiansPerDegree = 0.01745329f;
constexpr int kMove = 1, kDraw = 2, kCircle = 3, kPolygonMode = 4;
constexpr int kPolygonStart = 0, kPolygonEnd = 2;
// A circle inside a polygon adds the vertices at 0, 10, ... 360 degrees.
constexpr int kCircleVertices = 37;
// 2 to the 31st: device coordinates are 32-bit integers.
constexpr float kBeyondLargestValue = 2147483648.0f;

std::int32_t nint(float v) { return qvcommon::toLongInteger(v); }

int opcodeCode(const std::string& opcode) {
  if (opcode == "PU") return kMove;
  if (opcode == "PD") return kDraw;
  if (opcode == "CI") return kCircle;
  if (opcode == "PM") return kPolygonMode;
  return 0;
}

// A symbol number as the messages name it: "SYMBOL 12".
std::string symbolName(float number) {
  std::string text = qvcommon::numberText(number);
  if (text[0] == ' ') text.erase(0, 1);
  return "SYMBOL " + text;
}

// How a symbol file is refused: the status and the lines of its message.
struct Refusal {
  int status;
  std::string message;
};

Refusal malformed(const std::string& reason) {
  return {kSymbolMalformed, "INVALID SYMBOL FILE CONFIG8.SYM - " + reason};
}

// The vertices a symbol's polygons can collect, counted as drawSymbol adds them, with
// the closing vertex always counted, since whether it is needed depends on the scale.
std::optional<Refusal> checkPolygons(const std::vector<SymbolInstruction>& instructions, std::size_t first,
                                     float number) {
  bool polygon = false;
  int vertices = 0;
  for (std::size_t i = first; i < instructions.size(); ++i) {
    int code = static_cast<int>(instructions[i].code);
    int x = code == kPolygonMode ? nint(instructions[i].x) : 0;
    if (!polygon) {
      if (code == kPolygonMode && x == kPolygonStart) {
        polygon = true;
        vertices = 0;
      }
      continue;
    }
    if (code == kCircle)
      vertices += kCircleVertices;
    else if (code != kPolygonMode)
      vertices += 1;
    else if (x == kPolygonEnd) {
      vertices += 1;
      polygon = false;
    }
    if (vertices > kMaxPolygonVertices)
      return Refusal{kSymbolTableFull, "A POLYGON OF " + symbolName(number) + " IN FILE CONFIG8.SYM HAS MORE THAN " +
                                           std::to_string(kMaxPolygonVertices) + " VERTICES"};
  }
  return std::nullopt;
}

// Reads the whole file; the refusal of the first fault, if any.
std::optional<Refusal> readSymbols(qvcommon::ItemReader& reader, platform::TextStream& in, SymbolTables& tables) {
  std::string where = "THE FIRST SYMBOL";
  auto number = [&]() {
    std::optional<float> v = reader.readSingleChecked();
    if (!v || !std::isfinite(*v)) throw malformed(where + " HOLDS AN ITEM THAT IS NOT A NUMBER");
    // No symbol value is larger than a device coordinate can be; a larger one is no
    // symbol's, and would overflow the first integer it is taken to.
    if (std::fabs(*v) >= kBeyondLargestValue) throw malformed(where + " HOLDS A NUMBER TOO LARGE");
    return *v;
  };
  try {
    while (!nothingLeft(in)) {
      if (tables.headers.size() == kMaxSymbols)
        return Refusal{kSymbolTableFull, "CONTENTS OF FILE CONFIG8.SYM EXCEEDS SIZE OF SYMBOL TABLE (MAX." +
                                             std::to_string(kMaxSymbols) + " SYMBOLS)"};
      SymbolHeader header;
      header.number = number();
      where = symbolName(header.number);
      header.count = number();
      header.labelX = number();
      header.labelY = number();
      header.labelHeight = number();
      header.first = static_cast<float>(tables.instructions.size() + 1);
      double count = qvcommon::roundHalfEven(header.count);
      if (count < 0) return malformed(where + " HAS A NEGATIVE INSTRUCTION COUNT");
      if (count > kMaxInstructionsPerSymbol)
        return Refusal{kSymbolTableFull, where + " IN FILE CONFIG8.SYM HAS MORE THAN " +
                                             std::to_string(kMaxInstructionsPerSymbol) + " INSTRUCTIONS"};
      std::size_t first = tables.instructions.size();
      for (int i = 0; i < static_cast<int>(count); ++i) {
        std::string opcode = reader.readString();
        int code = opcodeCode(opcode);
        if (code == 0)
          return Refusal{kSymbolBadOpcode, "INVALID INSTRUCTIONS IN SYMBOL FILE CONFIG8.SYM " + opcode +
                                               qvcommon::freeForm(header.number)};
        SymbolInstruction instruction{static_cast<float>(code), number(), number()};
        if (tables.instructions.size() == kMaxSymbolInstructions)
          return Refusal{kSymbolTableFull, "CONTENTS OF FILE CONFIG8.SYM EXCEEDS SIZE OF SYMBOL TABLE (MAX.2000 )"};
        tables.instructions.push_back(instruction);
      }
      if (auto refusal = checkPolygons(tables.instructions, first, header.number)) return refusal;
      tables.headers.push_back(header);
      where = "THE SYMBOL AFTER " + symbolName(header.number);
    }
  } catch (const Refusal& refusal) {
    return refusal;
  } catch (const platform::BasicError& e) {
    if (e.number() != platform::err::InputPastEnd) throw;
    return malformed("THE FILE ENDS INSIDE " + where);
  }
  return std::nullopt;
}

struct Vertex {
  float x;
  float y;
};

}  // namespace

LoadResult loadSymbolFile(platform::Pc& pc, std::string_view configDir, SymbolTables& tables) {
  pc.files.open(kSymbolChannel, std::string(configDir) + "CONFIG8.SYM", platform::FileMode::Input);
  platform::TextStream& in = pc.files.input(kSymbolChannel);
  qvcommon::ItemReader reader(in);
  SymbolTables loaded;
  loaded.headers.clear();
  std::optional<Refusal> refusal;
  try {
    refusal = readSymbols(reader, in, loaded);
  } catch (...) {
    pc.files.close(kSymbolChannel);
    throw;
  }
  pc.files.close(kSymbolChannel);
  if (refusal) return reportLoadFailure(pc, refusal->status, {refusal->message});
  loaded.headers.push_back(SymbolHeader{});  // the terminator
  tables = std::move(loaded);
  return {};
}

bool drawSymbol(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, int symbol,
                const SymbolTables& tables, const FontArray& font, float scale, float angle, int colour,
                float labelValue) {
  const auto& headers = tables.headers;
  if (headers.empty()) return false;
  // The first row is compared whatever it holds; the search ends at a row of number or
  // count 0, so a symbol without instructions hides the ones after it.
  std::size_t row = 0;
  while (headers[row].number != static_cast<float>(symbol)) {
    ++row;
    if (row >= headers.size() || headers[row].number == 0 || headers[row].count == 0) return false;
  }
  const SymbolHeader& header = headers[row];
  const float c = std::cos(angle), s = std::sin(angle);

  struct Step {
    int code;
    std::int32_t dx, dy;
  };
  std::vector<Step> steps;
  const std::int32_t count = nint(header.count), first = nint(header.first) - 1;
  for (std::int32_t i = 0; i < count && first >= 0; ++i) {
    std::size_t at = static_cast<std::size_t>(first + i);
    if (at >= tables.instructions.size()) break;
    const SymbolInstruction& instruction = tables.instructions[at];
    int code = nint(instruction.code);
    float X = instruction.x, Y = instruction.y;
    if (code != kPolygonMode) {
      X *= scale;
      Y *= scale;
    }
    // Circles and polygon codes are not turned; moves and draws turn clockwise.
    if (code == kCircle || code == kPolygonMode)
      steps.push_back({code, nint(X), 0});
    else
      steps.push_back({code, nint(X * c + Y * s), nint(Y * c - X * s)});
  }

  penMove(pc, device, x, y, colour);
  // The current point is summed in 64 bits, so no step can wrap it; a point beyond 32
  // bits raises Overflow where it is drawn.
  std::int64_t cx = x, cy = y;
  // The plotter draws a circle about its pen, which a polygon's outline leaves at the
  // polygon's first vertex: the pen is brought back to the current point first.
  bool penAtCurrentPoint = true;
  bool polygon = false;
  std::vector<float> vx, vy;
  for (const Step& step : steps) {
    if (!polygon) {
      if (step.code == kMove) {
        cx += step.dx;
        cy += step.dy;
        penMove(pc, device, deviceCoordinate(cx), deviceCoordinate(cy), colour);
        penAtCurrentPoint = true;
      } else if (step.code == kCircle) {
        if (!penAtCurrentPoint) penMove(pc, device, deviceCoordinate(cx), deviceCoordinate(cy), colour);
        penAtCurrentPoint = true;
        drawCircle(pc, device, deviceCoordinate(cx), deviceCoordinate(cy), nint(static_cast<float>(step.dx) / 2),
                   colour);
      } else if (step.code == kPolygonMode) {
        if (step.dx == kPolygonStart) {
          polygon = true;
          vx.clear();
          vy.clear();
        }
      } else {
        cx += step.dx;
        cy += step.dy;
        penDraw(pc, device, deviceCoordinate(cx), deviceCoordinate(cy), colour, 0);
        penAtCurrentPoint = true;
      }
      continue;
    }
    if (step.code == kCircle) {
      for (int degrees = 0; degrees <= 360; degrees += 10) {
        float a = static_cast<float>(degrees) * kRadiansPerDegree;
        vx.push_back(static_cast<float>(cx) + std::cos(a) * static_cast<float>(step.dx) / 2);
        vy.push_back(static_cast<float>(cy) + std::sin(a) * static_cast<float>(step.dx) / 2);
      }
    } else if (step.code == kPolygonMode) {
      if (step.dx != kPolygonEnd) continue;
      polygon = false;
      if (vx.empty()) continue;
      if (vx.back() != vx.front() || vy.back() != vy.front()) {
        vx.push_back(vx.front());
        vy.push_back(vy.front());
      }
      fillPolygonDevice(pc, device, vx, vy, colour);
      penMove(pc, device, nint(vx[0]), nint(vy[0]), colour);
      for (std::size_t i = 1; i < vx.size(); ++i) penDraw(pc, device, nint(vx[i]), nint(vy[i]), colour, 0);
      penAtCurrentPoint = nint(vx[0]) == cx && nint(vy[0]) == cy;
    } else {
      cx += step.dx;
      cy += step.dy;
      vx.push_back(static_cast<float>(cx));
      vy.push_back(static_cast<float>(cy));
    }
  }

  if (header.labelX != 0 || header.labelY != 0 || header.labelHeight != 0) {
    float lx = header.labelX * 100, ly = header.labelY * 100;
    std::int32_t ox = nint(lx * c + ly * s), oy = nint(ly * c - lx * s);
    std::int32_t h = nint(header.labelHeight * 1016), w = nint(711.2f * header.labelHeight);
    // The two characters after the sign position: 12 for 12, 5 for 5, 12 for 123, 7 for -7.
    std::string label = qvcommon::numberText(labelValue).substr(1, 2);
    drawText(pc, device, deviceCoordinate(std::int64_t{x} + ox + nint(-1.5f * static_cast<float>(w))),
             deviceCoordinate(std::int64_t{y} + oy + nint(-0.5f * static_cast<float>(h))), label, font, 0, 0, w, h,
             colour);
  }
  return true;
}

}  // namespace borelib
