#pragma once
// The road the two section views share from the menu to their wells: the data base
// opened for reading, the device and the standard font, the section plot control
// file, the device set up for the section's window and extent, the legend and the left
// axis, and the columns placed along the section with the F9 pause offered. Each view
// is a SectionPlot that draws its own wells between these steps; the plot session
// closes it however it ends.

#include <optional>
#include <string>

#include "biolib/data_base.h"
#include "qvbore/plots/plot_device.h"
#include "qvbore/plots/section_control.h"
#include "qvbore/plots/section_frame.h"
#include "qvbore/shared_state.h"

namespace qvbore {

class SectionPlot {
 public:
  SectionPlot(SharedState& state, const std::string& dataBaseName);
  virtual ~SectionPlot() = default;
  SectionPlot(const SectionPlot&) = delete;
  SectionPlot& operator=(const SectionPlot&) = delete;

  // The whole option in its plot session; an error while drawing ends it through the
  // closing with "THE PLOT CANNOT GO ON: " and the error.
  void run();

 protected:
  virtual void draw() = 0;

  // The frame pen of the view on the screen, no device yet; the data base opened for
  // reading and the screen cleared. False when the data base cannot be used.
  bool start(int screenFramePen);
  // The device prompt, then the standard font, loaded afresh.
  void askDevice();
  // The control file open on channel 1 (named name), read as the view reads it, its
  // warnings said; false when it is refused (the refusal said).
  bool readControl(const std::string& name, SectionView view);
  // Says the refusal, if any; true when there is none.
  bool refuseIf(const std::optional<std::string>& refusal);
  // The window of a section lengthInches long, and the device set up for it with the
  // frame and the legend in its extent; false when the plot is not to be drawn.
  bool setUpDevice(float lengthInches);
  // The frame pen and solid lines, the legend when the control file asks for it, and
  // the left axis.
  void drawLegendAndLeftAxis();
  // Columns placed with the y offset alone (their x holds the x offset), from the x
  // offset on, half the column width each side, identifiers upright; then the F9 pause.
  void startColumns();
  int selectFramePen();

  SharedState& state_;
  platform::Pc& pc_;
  SectionSettings& s_;
  const std::string& dataBaseName_;
  biolib::DataBase db_;
  biolib::DataBaseHeader header_;
  PlotSession* session_ = nullptr;
  SectionControl control_;
  SectionFrame frame_;
};

}  // namespace qvbore
