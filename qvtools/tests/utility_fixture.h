#pragma once
// A scratch folder, made the current directory, in which tests put data bases and the
// utility's text files and drive its routines on a scripted Pc.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "platform/pc.h"
#include "platform/tests/scratch_files.h"
#include "qvtools/shell.h"
#include "qvtools/utility_state.h"

namespace qvtest {

// A well as the tests describe it: its record and its beds.
struct TestBed {
  std::string id;
  float top = 0;
  float bottom = 0;
  std::array<float, 5> values{};
};

struct TestWell {
  biolib::WellRecord record;
  std::vector<TestBed> beds;
  // Without beds: an empty run (FirstBedRecord one above LastBedRecord, as the
  // utility writes such a well) rather than the pointers 0 and 0.
  bool emptyRun = false;
  bool deleted = false;
};

inline biolib::WellRecord wellRecord(std::string id, float top, float depth, double lat, double lon, float bearing = 0,
                                     float plunge = 90) {
  biolib::WellRecord w;
  w.wellId = std::move(id);
  w.topElevation = top;
  w.totalDepth = depth;
  w.latitude = lat;
  w.longitude = lon;
  w.bearing = bearing;
  w.plunge = plunge;
  return w;
}

// A data base read back whole: header, every well record and the beds of each.
struct StoredDataBase {
  biolib::DataBaseHeader header;
  std::vector<TestWell> wells;

  std::vector<std::string> wellIds() const {
    std::vector<std::string> ids;
    for (const auto& w : wells) ids.push_back(trimmed(w.record.wellId));
    return ids;
  }
  static std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
};

class UtilityFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratchDirForTest();
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override { std::filesystem::current_path(old_); }

  static void writeText(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  static std::string readText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool exists(const std::string& name) { return std::filesystem::exists(name); }

  // The header is written first, then each well appended the way the main program
  // does it; returns the header as it ends. A pair of that name made before is
  // replaced.
  static biolib::DataBaseHeader makeDataBase(const std::string& name, float variableCount,
                                             const std::vector<TestWell>& wells, std::string title = "TEST AREA") {
    std::filesystem::remove(name + ".NDX");
    std::filesystem::remove(name + ".BSF");
    platform::FileChannels files;
    biolib::DataBase db(files);
    db.openDataBase(name);
    biolib::DataBaseHeader h;
    h.headerWord2 = 1;
    h.variableCount = variableCount;
    h.title = title;
    h.corners = {{{39.0, -105.0}, {38.5, -105.0}, {38.5, -104.5}, {39.0, -104.5}}};
    db.writeHeader(h);
    for (const auto& w : wells) appendTo(db, h, w);
    db.close();
    return h;
  }

  // Appends a well as the main program does: with beds as a new run, without beds
  // with the pointers 0 and 0 (or as an empty run); a deleted one then has its
  // pointers negated.
  static void appendTo(biolib::DataBase& db, biolib::DataBaseHeader& h, const TestWell& w) {
    biolib::WellRecord written = w.record;
    if (w.beds.empty() && !w.emptyRun) {
      biolib::appendWell(db, h, written);
    } else {
      biolib::BedArrays beds(std::max(1, static_cast<int>(w.beds.size())));
      for (std::size_t i = 0; i < w.beds.size(); ++i) {
        beds.bedIds[i] = w.beds[i].id;
        beds.bedTops[i] = w.beds[i].top;
        beds.bedBottoms[i] = w.beds[i].bottom;
        beds.bedValues[i] = w.beds[i].values;
      }
      written = biolib::appendWellWithBeds(db, h, written, beds, static_cast<int>(w.beds.size()));
    }
    if (w.deleted) {
      biolib::markDeleted(written);
      db.writeWell(h.wellCount + 1, written);
    }
  }

  static StoredDataBase readDataBase(const std::string& name) {
    platform::FileChannels files;
    biolib::DataBase db(files);
    db.openDataBase(name);
    StoredDataBase stored;
    stored.header = db.readHeader();
    biolib::BedArrays beds(biolib::kUtilityBedCapacity);
    for (int r = 1; r <= static_cast<int>(stored.header.wellCount); ++r) {
      TestWell w;
      w.record = db.readWell(static_cast<float>(r + 1));
      int count = db.readBedsPlain(w.record.firstBedRecord, w.record.lastBedRecord, beds);
      for (int b = 0; b < count; ++b) {
        auto k = static_cast<std::size_t>(b);
        w.beds.push_back(
            {StoredDataBase::trimmed(beds.bedIds[k]), beds.bedTops[k], beds.bedBottoms[k], beds.bedValues[k]});
      }
      stored.wells.push_back(std::move(w));
    }
    db.close();
    return stored;
  }

  // Runs the whole program on the keys (which should end with the menu's 12); returns
  // its exit status. The screens and the printer's output are kept.
  int runUtility(const std::string& keys) {
    return runRoutine(keys, [](qvtools::UtilityState& state) { qvtools::utilityMenu(state); });
  }

  int runRoutine(const std::string& keys, const std::function<void(qvtools::UtilityState&)>& routine) {
    screens.clear();
    auto pc = platform::makeScriptedPc(keys, &screens, {}, printerFile());
    int status = pc->run(
        [&](platform::Pc& p) {
          qvtools::UtilityState state(p);
          routine(state);
        },
        nullptr);
    beeps = 0;
    for (const auto& sound : pc->speaker.log()) beeps += sound == "BEEP";
    return status;
  }

  std::string printerFile() const { return (dir_ / "PRINTER.OUT").string(); }
  std::string printed() const { return readText(printerFile()); }

  bool screensHold(const std::string& text) const { return screens.find(text) != std::string::npos; }

  std::string screens;
  int beeps = 0;
  std::filesystem::path dir_;
  std::filesystem::path old_;
};

}  // namespace qvtest
