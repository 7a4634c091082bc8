// Option 8: the data base listed on the screen or the printer: the header and the
// corners once, then for each request every well with its beds, the wells of one
// identifier, or a one-line summary of every well on the printer. The screen pages
// every 20 lines, and F9 then Q stops a listing after the well being listed.
#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "borelib/device.h"
#include "platform/error.h"
#include "qvbore/option_data_base.h"
#include "qvbore/options.h"
#include "qvcommon/console.h"
#include "qvcommon/print_using.h"

namespace qvbore {
namespace {

constexpr char kHeaderLine[] = "\\                                  \\    ######    ######    ######";
constexpr char kCornerLine[] = "\\ \\  \\            \\   \\            \\  \\ \\  \\            \\  \\            \\";
constexpr char kWellLine[] = "\\          \\  \\            \\  \\            \\    ######    ######    ####    ###";
constexpr char kBedLine[] = "                   \\      \\  #####.#    #####.#  ##.## ##.## ##.## ##.## ##.##";
constexpr char kDeletedLine[] = "\\          \\ HAS BEEN DELETED";
constexpr char kSummaryLine[] = "\\          \\  \\            \\  \\            \\ ###### ###### #### ### ####";
constexpr char kNoBedsLine[] = "                              NO BED RECORDS HAVE BEEN ENTERED";

constexpr int kLinesPerPage = 20;

// A line the printer did not take; the request it belongs to is given up.
struct PrinterFailure {
  int number;
};

class Listing {
 public:
  Listing(SharedState& state, biolib::DataBase& db, const biolib::DataBaseHeader& header, std::string device)
      : state_(state), pc_(state.pc), db_(db), header_(header), device_(std::move(device)) {}

  void listHeader() {
    auto out = [&](const std::string& text) {
      if (onPrinter()) {
        printerLine(text);
      } else {
        pc_.screen.line(text);
      }
    };
    const auto& c = header_.corners;
    out(qvcommon::formatUsing(kHeaderLine,
                              {header_.title, header_.wellCount, header_.headerWord2, header_.lastBedRecord}));
    out(cornerLine("NW:", c[kNorthWest], "NE:", c[kNorthEast]));
    out(cornerLine("SW:", c[kSouthWest], "SE:", c[kSouthEast]));
  }

  // The wells a request asks for, until the last one, a Q at the page prompt or F9
  // then Q. The F9 trap is held while a well is listed, so a press is handled between
  // two wells, and it is off however the listing ends.
  void listRequest(const std::string& answer) {
    auto& keyboard = pc_.keyboard;
    platform::TrapScope trap(keyboard, platform::Keyboard::Trap::On);
    state_.abortFlag = 0;
    lineCount_ = 0;
    for (float i = 1; i <= header_.wellCount; i += 1) {
      keyboard.setTrap(platform::Keyboard::Trap::Held);
      biolib::WellRecord well = db_.readWell(i + 1);
      if (!listWell(well, answer)) return;
      keyboard.setTrap(platform::Keyboard::Trap::On);
      keyboard.checkEvents();
      if (state_.abortFlag != 0) return;
    }
  }

  // The printer's job of the lines printed so far goes to the printer.
  void endPrinterJob() {
    try {
      pc_.printer.endJob();
    } catch (const platform::BasicError& e) {
      throw PrinterFailure{e.number()};
    }
  }

 private:
  static std::string cornerLine(const char* label1, const biolib::LatLon& corner1, const char* label2,
                                const biolib::LatLon& corner2) {
    return qvcommon::formatUsing(
        kCornerLine, {std::string(label1), qvcommon::formatLatitude(corner1.latitude),
                      qvcommon::formatLongitude(corner1.longitude), std::string(label2),
                      qvcommon::formatLatitude(corner2.latitude), qvcommon::formatLongitude(corner2.longitude)});
  }

  void printerLine(const std::string& text) {
    try {
      pc_.printer.line(text);
    } catch (const platform::BasicError& e) {
      throw PrinterFailure{e.number()};
    }
  }

  // The answer names the screen or the printer ("P" here is the printer, not the
  // plotter). Any other answer lists the header on the screen and the wells on the
  // printer.
  bool onScreen() const { return borelib::isScreen(device_); }
  bool onPrinter() const { return device_ == "P"; }

  // A well or bed line: on the screen, where it is counted for the pages, or on the
  // printer.
  void deviceLine(const std::string& text) {
    if (onScreen()) {
      pc_.screen.line(text);
      ++lineCount_;
    } else {
      printerLine(text);
    }
    pc_.keyboard.checkEvents();
  }

  // After 20 screen lines: the page prompt. False when the user answers Q.
  bool nextPage() {
    if (lineCount_ < kLinesPerPage) return true;
    pc_.screen.write("HIT ANY KEY TO CONTINUE LISTING(Q TO EXIT)");
    if (qvcommon::upperCase(pc_.keyboard.wait()) == "Q") return false;
    pc_.screen.lineEnd();
    lineCount_ = 0;
    return true;
  }

  // One well of the request, if it asks for it. False when the listing is to stop.
  bool listWell(const biolib::WellRecord& well, const std::string& answer) {
    const bool deleted = biolib::isDeleted(well);
    if (answer == qvcommon::fixWidth("PALL", biolib::kWellIdWidth)) {
      if (deleted) {
        printerLine(qvcommon::formatUsing(kDeletedLine, {well.wellId}));
      } else {
        float beds = well.firstBedRecord == 0 ? 0.0f : well.lastBedRecord - well.firstBedRecord + 1;
        printerLine(qvcommon::formatUsing(kSummaryLine, {well.wellId, qvcommon::formatLatitude(well.latitude),
                                                         qvcommon::formatLongitude(well.longitude), well.topElevation,
                                                         well.totalDepth, well.bearing, well.plunge, beds}));
      }
      pc_.keyboard.checkEvents();
    } else if (answer == qvcommon::fixWidth("ALL", biolib::kWellIdWidth) || answer == well.wellId) {
      if (deleted) {
        deviceLine(qvcommon::formatUsing(kDeletedLine, {well.wellId}));
      } else if (!listLiveWell(well)) {
        return false;
      }
    }
    return !onScreen() || nextPage();
  }

  bool listLiveWell(const biolib::WellRecord& well) {
    deviceLine(qvcommon::formatUsing(
        kWellLine, {well.wellId, qvcommon::formatLatitude(well.latitude), qvcommon::formatLongitude(well.longitude),
                    well.topElevation, well.totalDepth, well.bearing, well.plunge}));
    if (well.firstBedRecord == 0 && well.lastBedRecord == 0) {
      deviceLine(kNoBedsLine);
      return true;
    }
    auto& beds = state_.bedArrays;
    int count = 0;
    try {
      count = db_.readBedsPlain(well.firstBedRecord, well.lastBedRecord, beds);
    } catch (const biolib::BadBedRun& bad) {
      // A run too long for the arrays, or one past the end of the bed file, is told
      // rather than cut or made up, and the listing goes on with the next well.
      deviceLine(bad.message(well.wellId));
      return !onScreen() || nextPage();
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
      const auto& v = beds.bedValues[k];
      deviceLine(qvcommon::formatUsing(
          kBedLine, {beds.bedIds[k], beds.bedTops[k], beds.bedBottoms[k], v[0], v[1], v[2], v[3], v[4]}));
      if (onScreen() && !nextPage()) return false;
    }
    return true;
  }

  SharedState& state_;
  platform::Pc& pc_;
  biolib::DataBase& db_;
  const biolib::DataBaseHeader& header_;
  std::string device_;
  int lineCount_ = 0;
};

void reportPrinterFailure(platform::Pc& pc, const PrinterFailure& failure) {
  pc.screen.line(std::string("THE PRINTER CANNOT BE USED: ") + platform::errorMessage(failure.number));
  for (const std::string& line : pc.printer.failureHint()) pc.screen.line(line);
}

}  // namespace

void listDataBase(SharedState& state, const std::string& dataBaseName) {
  auto& pc = state.pc;
  pc.screen.clear();
  biolib::DataBase db(pc.files);
  biolib::DataBaseHeader header;
  openForOption(state, db, dataBaseName, Access::Read, header);
  std::string device =
      qvcommon::upperCase(qvcommon::inputString(pc, 0, 0, "PRINT ON SCREEN OR PRINTER (S/P): ", "S", true));
  pc.screen.locate(25, 1);
  pc.screen.write("FUNCTION KEY 9 TO PAUSE, THEN Q TO QUIT, RETURN TO CONTINUE");
  pc.screen.locate(1, 1);

  Listing listing(state, db, header, device);
  try {
    listing.listHeader();
  } catch (const PrinterFailure& failure) {
    reportPrinterFailure(pc, failure);
  }
  for (;;) {
    std::string answer = qvcommon::fixWidth(
        qvcommon::inputString(pc, 0, 0, "ENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ", "", true), biolib::kWellIdWidth);
    if (answer == "all         ") answer = "ALL         ";
    const bool last = answer == std::string(biolib::kWellIdWidth, ' ');
    try {
      if (!last) listing.listRequest(answer);
      listing.endPrinterJob();
    } catch (const PrinterFailure& failure) {
      reportPrinterFailure(pc, failure);
    }
    if (last) break;
  }
  db.close();
}

}  // namespace qvbore
