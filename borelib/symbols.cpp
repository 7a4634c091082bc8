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
constexpr double kLargestInteger = 2147483647.0;
constexpr int kMove = 1, kDraw = 2, kCircle = 3, kPolygonMode = 4;
constexpr int kPolygonStart = 0, kPolygonEnd = 2;
// A circle inside a polygon adds the vertices at 0, 10, ... 360 degrees.
constexpr int kCircleVertices = 37;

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
    // Every number of a symbol is drawn as a whole number of units, in 32 bits.
    if (!(std::fabs(qvcommon::roundHalfEven(*v)) <= kLargestInteger)) {
      throw malformed(where + " HOLDS A NUMBER TOO LARGE");
    }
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

// One instruction of a symbol as it is played: a move or draw by (dx, dy) device
// units, already scaled and turned; a circle of diameter dx; a polygon code dx.
struct Step {
  int code;
  std::int32_t dx, dy;
};

// The header row of symbol number symbol, or none. The first row is compared whatever
// it holds; the search ends at a row of number or count 0, so a symbol without
// instructions hides the ones after it.
const SymbolHeader* findSymbol(const SymbolTables& tables, int symbol) {
  const auto& headers = tables.headers;
  if (headers.empty()) return nullptr;
  std::size_t row = 0;
  while (headers[row].number != static_cast<float>(symbol)) {
    ++row;
    if (row >= headers.size() || headers[row].number == 0 || headers[row].count == 0) return nullptr;
  }
  return &headers[row];
}

// The instructions of a symbol as steps: moves and draws scaled and turned clockwise
// by the angle whose cosine and sine are c and s; circles scaled but not turned;
// polygon codes as they are.
std::vector<Step> symbolSteps(const SymbolTables& tables, const SymbolHeader& header, float scale, float c, float s) {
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
    if (code == kCircle || code == kPolygonMode)
      steps.push_back({code, nint(X), 0});
    else
      steps.push_back({code, nint(X * c + Y * s), nint(Y * c - X * s)});
  }
  return steps;
}

// Plays the steps of a symbol from its reference point, where the pen has been moved.
// Outside a polygon a step moves, draws or draws a circle at once; from "PM" 0 to
// "PM" 2 the steps collect the vertices of a polygon instead, which "PM" 2 fills and
// outlines. Other polygon codes are ignored in either mode.
class SymbolPlayer {
 public:
  SymbolPlayer(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y, int colour)
      : pc_(pc), device_(device), cx_(x), cy_(y), colour_(colour) {}

  void play(const Step& step) {
    if (polygon_)
      collect(step);
    else
      draw(step);
  }

 private:
  void draw(const Step& step) {
    if (step.code == kMove) {
      advance(step);
      penMove(pc_, device_, deviceCoordinate(cx_), deviceCoordinate(cy_), colour_);
    } else if (step.code == kCircle) {
      if (!penAtCurrentPoint_) penMove(pc_, device_, deviceCoordinate(cx_), deviceCoordinate(cy_), colour_);
      drawCircle(pc_, device_, deviceCoordinate(cx_), deviceCoordinate(cy_), nint(static_cast<float>(step.dx) / 2),
                 colour_);
    } else if (step.code == kPolygonMode) {
      if (step.dx == kPolygonStart) {
        polygon_ = true;
        vx_.clear();
        vy_.clear();
      }
      return;
    } else {
      advance(step);
      penDraw(pc_, device_, deviceCoordinate(cx_), deviceCoordinate(cy_), colour_, 0);
    }
    penAtCurrentPoint_ = true;
  }

  void collect(const Step& step) {
    if (step.code == kCircle) {
      for (int degrees = 0; degrees <= 360; degrees += 10) {
        float a = static_cast<float>(degrees) * kRadiansPerDegree;
        vx_.push_back(static_cast<float>(cx_) + std::cos(a) * static_cast<float>(step.dx) / 2);
        vy_.push_back(static_cast<float>(cy_) + std::sin(a) * static_cast<float>(step.dx) / 2);
      }
    } else if (step.code == kPolygonMode) {
      if (step.dx != kPolygonEnd) return;
      polygon_ = false;
      if (!vx_.empty()) fillAndOutline();
    } else {
      advance(step);
      vx_.push_back(static_cast<float>(cx_));
      vy_.push_back(static_cast<float>(cy_));
    }
  }

  // The polygon closed on its first vertex, filled, and outlined from that vertex.
  void fillAndOutline() {
    if (vx_.back() != vx_.front() || vy_.back() != vy_.front()) {
      vx_.push_back(vx_.front());
      vy_.push_back(vy_.front());
    }
    fillPolygonDevice(pc_, device_, vx_, vy_, colour_);
    penMove(pc_, device_, nint(vx_[0]), nint(vy_[0]), colour_);
    for (std::size_t i = 1; i < vx_.size(); ++i) penDraw(pc_, device_, nint(vx_[i]), nint(vy_[i]), colour_, 0);
    penAtCurrentPoint_ = nint(vx_[0]) == cx_ && nint(vy_[0]) == cy_;
  }

  void advance(const Step& step) {
    cx_ += step.dx;
    cy_ += step.dy;
  }

  platform::Pc& pc_;
  std::string_view device_;
  // The current point is summed in 64 bits, so no step can wrap it; a point beyond 32
  // bits raises Overflow where it is drawn.
  std::int64_t cx_, cy_;
  int colour_;
  // The plotter draws a circle about its pen, which a polygon's outline leaves at the
  // polygon's first vertex: the pen is brought back to the current point first.
  bool penAtCurrentPoint_ = true;
  bool polygon_ = false;
  std::vector<float> vx_, vy_;
};

bool hasLabel(const SymbolHeader& header) {
  return header.labelX != 0 || header.labelY != 0 || header.labelHeight != 0;
}

// The label of a symbol drawn at (x, y) and turned by (c, s): the two characters after
// the sign position of the text form of labelValue (12 for 12, 5 for 5, 12 for 123, 7
// for -7), centred on the label offset (units of 100 device units, turned with the
// symbol) and upright, at the label height (inches).
void drawSymbolLabel(platform::Pc& pc, std::string_view device, std::int32_t x, std::int32_t y,
                     const SymbolHeader& header, float c, float s, const FontArray& font, int colour,
                     float labelValue) {
  float lx = header.labelX * 100, ly = header.labelY * 100;
  std::int32_t ox = nint(lx * c + ly * s), oy = nint(ly * c - lx * s);
  std::int32_t h = nint(header.labelHeight * 1016), w = nint(711.2f * header.labelHeight);
  std::string label = qvcommon::numberText(labelValue).substr(1, 2);
  drawText(pc, device, deviceCoordinate(std::int64_t{x} + ox + nint(-1.5f * static_cast<float>(w))),
           deviceCoordinate(std::int64_t{y} + oy + nint(-0.5f * static_cast<float>(h))), label, font, {0, 0, w, h},
           colour);
}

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
  const SymbolHeader* header = findSymbol(tables, symbol);
  if (!header) return false;
  const float c = std::cos(angle), s = std::sin(angle);
  const std::vector<Step> steps = symbolSteps(tables, *header, scale, c, s);
  penMove(pc, device, x, y, colour);
  SymbolPlayer player(pc, device, x, y, colour);
  for (const Step& step : steps) player.play(step);
  if (hasLabel(*header)) drawSymbolLabel(pc, device, x, y, *header, c, s, font, colour, labelValue);
  return true;
}

}  // namespace borelib
