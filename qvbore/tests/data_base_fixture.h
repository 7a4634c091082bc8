#pragma once
// A scratch folder, made the current directory, in which tests put data bases and
// bed identifier files and drive the program's routines on a scripted Pc.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "platform/pc.h"
#include "qvbore/shared_state.h"

namespace qvtest {

// One bed of a well written by addWell.
struct Bed {
  std::string id;
  float top = 0;
  float bottom = 0;
  std::array<float, biolib::kVariableSlots> values{};
  bool operator==(const Bed&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Bed& b) {
    out << b.id << " " << b.top << " " << b.bottom;
    for (float v : b.values) out << " " << v;
    return out;
  }
};

class DataBaseFolder : public ::testing::Test {
 public:
  using Bed = qvtest::Bed;

 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/qvbore_test_XXXXXX";
    dir_ = mkdtemp(tmpl);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

  void writeText(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }
  bool exists(const std::string& name) const { return std::filesystem::exists(name); }

  // A data base with a title and corners, and the wells given (without beds); a pair
  // of that name made before is replaced.
  void makeDataBase(const std::string& name, const std::string& title, const std::vector<std::string>& wellIds = {},
                    float variableCount = 0, float headerWord2 = 1) {
    std::filesystem::remove(name + ".NDX");
    std::filesystem::remove(name + ".BSF");
    platform::FileChannels files;
    biolib::DataBase db(files);
    db.openDataBase(name);
    biolib::DataBaseHeader h;
    h.headerWord2 = headerWord2;
    h.variableCount = variableCount;
    h.title = title;
    h.corners = {{{37.125, -122.25}, {37.0, -122.25}, {37.0, -122.125}, {37.125, -122.125}}};
    db.writeHeader(h);
    for (const auto& id : wellIds) {
      biolib::WellRecord w;
      w.wellId = id;
      w.plunge = 90;
      biolib::appendWell(db, h, w);
    }
    db.close();
  }

  // A well record for addWell: at the NW corner of makeDataBase's map, vertical.
  static biolib::WellRecord wellRecord(const std::string& id, float first = 0, float last = 0) {
    biolib::WellRecord w;
    w.wellId = std::string(id.substr(0, biolib::kWellIdWidth)) +
               std::string(biolib::kWellIdWidth - std::min<std::size_t>(id.size(), biolib::kWellIdWidth), ' ');
    w.topElevation = 1234;
    w.totalDepth = 2000;
    w.firstBedRecord = first;
    w.lastBedRecord = last;
    w.latitude = 37.125;
    w.longitude = -122.25;
    w.bearing = 45;
    w.plunge = 90;
    return w;
  }

  // Appends a well with its beds (none: pointers 0 and 0) to a data base made before;
  // returns its record number.
  float addWell(const std::string& name, biolib::WellRecord well, const std::vector<Bed>& beds = {}) {
    platform::FileChannels files;
    biolib::DataBase db(files);
    db.openDataBase(name);
    biolib::DataBaseHeader h = db.readHeader();
    if (beds.empty()) {
      biolib::appendWell(db, h, well);
    } else {
      biolib::BedArrays arrays(static_cast<int>(beds.size()));
      for (std::size_t i = 0; i < beds.size(); ++i) {
        arrays.bedIds[i] = beds[i].id;
        arrays.bedTops[i] = beds[i].top;
        arrays.bedBottoms[i] = beds[i].bottom;
        arrays.bedValues[i] = beds[i].values;
      }
      biolib::appendWellWithBeds(db, h, well, arrays, static_cast<int>(beds.size()));
    }
    db.close();
    return h.wellCount + 1;
  }

  // Where the printer of run() prints: a file in the scratch folder, so no test
  // reaches a real printer.
  std::string printer = "PRINTER.TXT";
  std::string printed() const { return exists(printer) ? platform::readWholeFile(printer) : std::string(); }

  // Runs a routine on a fresh shared state; returns the exit status, the screens kept.
  int run(const std::string& keys, const std::function<void(qvbore::SharedState&)>& routine,
          const std::string& commandTail = {}) {
    screens.clear();
    auto pc = platform::makeScriptedPc(keys, &screens, platform::Environment({}, commandTail), printer);
    return pc->run(
        [&](platform::Pc& p) {
          qvbore::SharedState state(p);
          routine(state);
        },
        nullptr);
  }

  // The screens of the last run, one for each time it waited for a key with a changed
  // screen.
  std::vector<std::string> screenList() const {
    std::vector<std::string> list;
    for (std::size_t at = 0; at < screens.size();) {
      auto end = screens.find("\f\n", at);
      if (end == std::string::npos) end = screens.size();
      list.push_back(screens.substr(at, end - at));
      at = end + 2;
    }
    return list;
  }
  // The last screen before the first one that shows the text (the last screen when
  // none does).
  std::string screenBefore(const std::string& text) const {
    auto list = screenList();
    std::string before;
    for (const auto& screen : list) {
      if (screen.find(text) != std::string::npos) break;
      before = screen;
    }
    return before;
  }

  // The first screen that shows the text (empty when none does).
  std::string firstScreenWith(const std::string& text) const {
    for (const auto& screen : screenList()) {
      if (screen.find(text) != std::string::npos) return screen;
    }
    return {};
  }

  std::string screens;
  std::string dir_;
  std::filesystem::path old_;
};

}  // namespace qvtest
