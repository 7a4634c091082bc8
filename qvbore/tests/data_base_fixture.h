#pragma once
// A scratch folder, made the current directory, in which tests put data bases and
// bed identifier files and drive the program's routines on a scripted Pc.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "biolib/data_base.h"
#include "biolib/well_updates.h"
#include "platform/pc.h"
#include "qvbore/shared_state.h"

namespace qvtest {

class DataBaseFolder : public ::testing::Test {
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

  void writeText(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(name); }

  // A data base with a title and corners, and the wells given (without beds).
  void makeDataBase(const std::string& name, const std::string& title,
                    const std::vector<std::string>& wellIds = {}) {
    platform::FileChannels files;
    biolib::DataBase db(files);
    db.openDataBase(name);
    biolib::DataBaseHeader h;
    h.headerWord2 = 1;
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

  // Runs a routine on a fresh shared state; returns the exit status, the screens kept.
  int run(const std::string& keys, const std::function<void(qvbore::SharedState&)>& routine,
          const std::string& commandTail = {}) {
    screens.clear();
    auto pc = platform::makeScriptedPc(keys, &screens, platform::Environment({}, commandTail));
    return pc->run([&](platform::Pc& p) {
      qvbore::SharedState state(p);
      routine(state);
    }, nullptr);
  }

  std::string screens;
  std::string dir_;
  std::filesystem::path old_;
};

}  // namespace qvtest
