#include "qvamend/pointing.h"

#include <cmath>

#include "platform/graphics_screen.h"
#include "qvamend/conversions.h"
#include "qvamend/mouse_calls.h"
#include "qvcommon/console.h"

namespace qvamend {
namespace {

// Pauses between two looks at the mouse while a pick waits for a button.
constexpr double kMousePollSeconds = 0.01;

// The keyboard cross-hair starts this many pixels inside a corner of the window.
constexpr int kCrossHairInset = 10;
constexpr int kNormalStep = 10;

// What a key does to the keyboard cross-hair. A key counts by its character code
// (letters upper-cased) or, for a function or cursor key, by the code the keyboard
// gives after its NUL: so the letters H, P, K, M, G, I, O and Q move it as the cursor
// keys do, and Del sets the slow step as S does.
enum class KeyAction { Move, Step, ReturnStartCode, ReturnCode, ReturnLast };
struct CrossHairKey {
  int value;
  KeyAction action;
  int dx = 0;  // pixels, times the step
  int dy = 0;
  int number = 0;  // the step, or the code returned
};
constexpr CrossHairKey kCrossHairKeys[] = {
    {72, KeyAction::Move, 0, -1},     // Up
    {80, KeyAction::Move, 0, 1},      // Down
    {75, KeyAction::Move, -1, 0},     // Left
    {77, KeyAction::Move, 1, 0},      // Right
    {71, KeyAction::Move, -1, -1},    // Home
    {73, KeyAction::Move, 1, -1},     // PgUp
    {81, KeyAction::Move, 1, 1},      // PgDn
    {79, KeyAction::Move, -1, 1},     // End
    {70, KeyAction::Step, 0, 0, 20},  // "F": fast
    {83, KeyAction::Step, 0, 0, 1},   // "S": slow
    {13, KeyAction::ReturnStartCode},     {48, KeyAction::ReturnCode, 0, 0, 0}, {49, KeyAction::ReturnCode, 0, 0, 1},
    {50, KeyAction::ReturnCode, 0, 0, 2}, {51, KeyAction::ReturnCode, 0, 0, 3}, {69, KeyAction::ReturnLast},  // "E"
};

constexpr int kReturnLastCode = 4;

int keyValue(const platform::Key& key) {
  if (platform::keys::isExtended(key)) return static_cast<unsigned char>(key[1]);
  if (key.empty()) return 0;
  return static_cast<unsigned char>(qvcommon::upperCase(key)[0]);
}

const CrossHairKey* findKey(int value) {
  for (const auto& k : kCrossHairKeys)
    if (k.value == value) return &k;
  return nullptr;
}

// A point of the view from pixels counted from the viewport's top left corner, in
// plot inches.
Pick pickAt(EditorState& state, double px, double py, int code) {
  const platform::GraphicsScreen& picture = state.pc.video.picture();
  Pick pick;
  pick.x = plotUnitsToInches(static_cast<float>(picture.fromPixelX(px)), state.centreOffsetX);
  pick.y = plotUnitsToInches(static_cast<float>(picture.fromPixelY(py)), state.centreOffsetY);
  pick.code = code;
  return pick;
}

Pick finish(EditorState& state, Pick pick) {
  if (pick.code != kReturnLastCode) {
    state.lastPickX = pick.x;
    state.lastPickY = pick.y;
  }
  clearMessageRow(state);
  return pick;
}

Pick pickWithMouse(EditorState& state) {
  platform::Pc& pc = state.pc;
  setMouseRange(pc, state.viewportLeft, state.viewportTop, state.viewportLeft + state.viewportWidth,
                state.viewportTop + state.viewportHeight);
  setCrossHairCursor(pc);
  showMouseCursor(pc, true);
  ButtonReading left, right;
  for (;;) {
    // Once no report can come, one more round reads what the driver still counts.
    const bool ended = pc.mouse.reportsEnded();
    left = readLeftButton(pc);
    right = readRightButton(pc);
    if (left.presses != 0 || right.presses != 0) break;
    if (ended) throw platform::EndOfInput();
    pc.clock->sleep(kMousePollSeconds);
  }
  // The position once the press was seen, not where it was made.
  PixelPoint at = getMousePosition(pc);
  showMouseCursor(pc, false);
  return finish(state, pickAt(state, at.x - state.viewportLeft, at.y - state.viewportTop, right.presses != 0 ? 1 : 0));
}

Pick pickWithKeyboard(EditorState& state, int startCode) {
  platform::Pc& pc = state.pc;
  const platform::GraphicsScreen& picture = pc.video.picture();
  auto toPixelX = [&](float inches) {
    return std::nearbyint(picture.toPixelX(toPlotUnits(inches, state.centreOffsetX)));
  };
  auto toPixelY = [&](float inches) {
    return std::nearbyint(picture.toPixelY(toPlotUnits(inches, state.centreOffsetY)));
  };
  const borelib::PlotWindow& window = state.viewWindow;
  int px, py;
  if (startCode == 1) {
    px = static_cast<int>(toPixelX(window.maxX)) - kCrossHairInset;
    py = static_cast<int>(toPixelY(window.maxY)) + kCrossHairInset;
  } else {
    px = static_cast<int>(toPixelX(window.minX)) + kCrossHairInset;
    py = static_cast<int>(toPixelY(window.minY)) - kCrossHairInset;
  }
  auto markAt = [&](int mode) {
    drawPickMarker(state, static_cast<float>(picture.fromPixelX(px)), static_cast<float>(picture.fromPixelY(py)), mode);
  };
  markAt(2);
  int step = kNormalStep;
  for (;;) {
    const CrossHairKey* key = findKey(keyValue(pc.keyboard.wait()));
    if (key) {
      switch (key->action) {
        case KeyAction::Move:
          px += key->dx * step;
          py += key->dy * step;
          break;
        case KeyAction::Step: step = key->number; break;
        case KeyAction::ReturnStartCode: return finish(state, pickAt(state, px, py, startCode));
        case KeyAction::ReturnCode: return finish(state, pickAt(state, px, py, key->number));
        case KeyAction::ReturnLast: return finish(state, {state.lastPickX, state.lastPickY, kReturnLastCode});
      }
    }
    markAt(1);
  }
}

// A line between two points of the view, in device coordinates.
void paintLine(platform::GraphicsScreen& picture, float x1, float y1, float x2, float y2, int colour) {
  picture.pset(x1, y1, colour);
  picture.lineTo(x2, y2, colour);
}

}  // namespace

Pick pickPoint(EditorState& state, int startCode) {
  state.pc.keyboard.discardTypeAhead();
  if (state.pointerDevice == "M") return pickWithMouse(state);
  return pickWithKeyboard(state, startCode);
}

void drawPickMarker(EditorState& state, float x, float y, int mode) {
  if (mode < 0 || mode > 2) return;
  platform::GraphicsScreen& picture = state.pc.video.picture();
  PickMarker& m = state.marker;
  if (mode == 0 || mode == 1) {
    paintLine(picture, m.centreX, m.upperY, m.centreX, m.lowerY, 0);
    paintLine(picture, m.leftX, m.centreY, m.rightX, m.centreY, 0);
  }
  if (mode == 1 || mode == 2) {
    const double px = picture.toPixelX(x), py = picture.toPixelY(y);
    m.centreX = x;
    m.centreY = y;
    m.upperY = static_cast<float>(picture.fromPixelY(std::nearbyint(py - 2)));
    m.lowerY = static_cast<float>(picture.fromPixelY(std::nearbyint(py + 2)));
    m.leftX = static_cast<float>(picture.fromPixelX(std::nearbyint(px - 2)));
    m.rightX = static_cast<float>(picture.fromPixelX(std::nearbyint(px + 2)));
    paintLine(picture, m.centreX, m.upperY, m.centreX, m.lowerY, 15);
    paintLine(picture, m.leftX, m.centreY, m.rightX, m.centreY, 15);
  }
}

void showPrompt(EditorState& state, std::string_view text) {
  state.pc.screen.locate(state.screen.lastTextRow, 1);
  state.pc.screen.write(text);
}

void clearMessageRow(EditorState& state) {
  const int row = state.screen.lastTextRow;
  qvcommon::clearArea(state.pc, row, 1, row, 79);
}

}  // namespace qvamend
