/*
 * Carries a section view's draw from opening the data base to the point where its wells can be
 * drawn. The steps hand on their results through members: readControl fills control_ and frame_,
 * from which setUpDevice takes the window and extent and the legend and left axis are drawn.
 * session_ is set only while run is calling draw, and askDevice, readControl, setUpDevice and
 * startColumns use it, so they belong inside draw.
 */
#include "qvbore/plots/section_plot.h"

#include "borelib/device.h"
#include "borelib/font_selection.h"
#include "platform/error.h"
#include "qvbore/option_data_base.h"
#include "qvbore/plots/section_column.h"
#include "qvbore/plots/section_geometry.h"
#include "qvcommon/failure_report.h"

namespace qvbore {

// The name is kept by reference, so the caller's string must outlive this object.
SectionPlot::SectionPlot(SharedState& state, const std::string& dataBaseName)
    : state_(state), pc_(state.pc), s_(state.section), dataBaseName_(dataBaseName), db_(state.pc.files) {}

void SectionPlot::run() {
  PlotSession session(state_);
  session_ = &session;
  try {
    draw();
  } catch (const platform::BasicError& e) {
    session.say("THE PLOT CANNOT GO ON: " + qvcommon::failureText(e));
  }
  // Reached after a BasicError as well, so a plot broken off by one is closed like a finished one.
  session.finish();
  session_ = nullptr;
}

bool SectionPlot::start(int screenFramePen) {
  s_.screenFramePen = screenFramePen;
  s_.plotterFramePen = 1;
  state_.plot.device.clear();
  state_.plot.screenLineStyle = 0;
  if (!openForOption(state_, db_, dataBaseName_, Access::Read, header_)) return false;
  pc_.screen.clear();
  return true;
}

void SectionPlot::askDevice() {
  state_.plot.device = askPlotDevice(state_, kSectionDevicePrompt, kSectionDevices);
  // Loaded at every start of the option.
  int currentFont = -1;
  int wantedFont = 0;
  borelib::selectFont(pc_, state_.qvDir, currentFont, wantedFont, state_.font, state_.errorFlag,
                      session_->messageRow());
}

bool SectionPlot::readControl(const std::string& name, SectionView view) {
  std::optional<std::string> refusal = readSectionControl(state_, name, view, control_);
  // Said before the refusal is looked at, so a refused file still shows its warnings.
  for (const auto& warning : control_.warnings) session_->say(warning);
  if (!refuseIf(refusal)) return false;
  frame_ = {control_.baseElevation, control_.tickInterval, control_.labelHeight, 0};
  return true;
}

bool SectionPlot::refuseIf(const std::optional<std::string>& refusal) {
  if (!refusal) return true;
  session_->say(*refusal);
  return false;
}

bool SectionPlot::setUpDevice(float lengthInches) {
  state_.plot.window = sectionWindow(s_, lengthInches, control_.baseElevation);
  // The box depends on the units and origin of the settings handed in, so it is passed as a
  // function; its legend test is the one drawLegendAndLeftAxis uses.
  auto extent = [&](const borelib::PlotSettings& plot) {
    return sectionExtent(state_, plot, frame_, lengthInches, control_.legendFlag == "Y");
  };
  PlotterRequest request{control_.rotateFlag, control_.penVelocity, control_.penForce};
  return setUpPlotDevice(state_, *session_, request, extent) == DeviceSetUp::Ready;
}

int SectionPlot::selectFramePen() {
  return borelib::selectPen(pc_, state_.plot.device, s_.framePen(state_.plot.device));
}

void SectionPlot::drawLegendAndLeftAxis() {
  frame_.colour = selectFramePen();
  state_.plot.screenLineStyle = borelib::selectLineType(pc_, state_.plot.device, 0, state_.lineTypes);
  if (control_.legendFlag == "Y") {
    s_.textAngle = 0;
    drawSectionLegend(state_);
  }
  drawLeftAxis(state_, frame_);
}

void SectionPlot::startColumns() {
  // columnX already holds the x offset, so the placement must not add it again.
  state_.plot.placement.xOffset = 0;
  state_.plot.placement.yOffset = s_.yOffset;
  s_.columnX = s_.xOffset;
  s_.halfColumnWidth = 0.5f * s_.columnWidth;
  s_.textAngle = 90;
  session_->offerPause();
}

}  // namespace qvbore
