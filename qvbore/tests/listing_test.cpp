/*
 * Checks the listing of a data base character for character, on the screen and on the printer. A
 * test writes the data base db, then calls list(), whose script of keys answers in order the
 * output device, the well requests and an empty line to quit. Afterwards lastScreen() holds what
 * was shown and printed() what went to the printer. Expected lines used by several tests stand in
 * tables, which lines() joins with a line feed for the screen or a carriage return and line feed
 * for the printer.
 */
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "qvbore/menu.h"
#include "qvbore/options.h"
#include "qvbore/tests/data_base_fixture.h"
#include "qvcommon/console.h"

namespace qvbore {
namespace {

using qvtest::appendWells;
using qvtest::Bed;
using qvtest::cornerWell;
using qvtest::Well;
using qvtest::writeDataBase;

const std::string kF9 = "\x1b[20~";

// The first number counts the wells, deleted records included: 6 here. The third is 5 in a data
// base without beds and 7 here, where LIVE has two.
const char* kHeader[] = {
    "LISTING TEST                                 6         1         7",
    "NW:  37  7  30    N   122 15 0     W  NE:  37  7  30    N  122 7  30    W",
    "SW:  37  0  0     N   122 15 0     W  SE:  37  0  0     N  122 7  30    W",
};
// Every well of the fixture with its beds.
const char* kAllWells[] = {
    "LIVE          37  7  30    N  122 15 0     W      1234      2000      45     90",
    "                   SS            0.0       10.5   1.25 -2.50  0.00  0.00  0.00",
    "                   SH           10.5    99999.9   0.00  0.00  0.00  0.00 99.99",
    "DRY           37  7  30    N  122 15 0     W      1234      2000      45     90",
    "                              NO BED RECORDS HAVE BEEN ENTERED",
    "GONE         HAS BEEN DELETED",
    "             HAS BEEN DELETED",  // the old record of a rewritten well
    "DRYGONE      HAS BEEN DELETED",  // deleted without beds: its pointers are -0
    "IMPORTED      37  7  30    N  122 15 0     W      1234      2000      45     90",
};
// What PALL prints: one line a well, a live one ending in its number of beds. IMPORTED points from
// 8 to 7, so 7 - 8 + 1 gives 0, as for DRY.
const char* kSummary[] = {
    "LIVE          37  7  30    N  122 15 0     W   1234   2000   45  90    2",
    "DRY           37  7  30    N  122 15 0     W   1234   2000   45  90    0",
    "GONE         HAS BEEN DELETED",
    "             HAS BEEN DELETED",
    "DRYGONE      HAS BEEN DELETED",
    "IMPORTED      37  7  30    N  122 15 0     W   1234   2000   45  90    0",
};

// Puts end after the last line too, so groups join without gaps and a caller can add the next line
// directly. The spans let tables of different lengths stand side by side.
std::string lines(std::initializer_list<std::span<const char* const>> groups, const char* end = "\n") {
  std::string text;
  for (auto group : groups)
    for (const char* line : group) text += std::string(line) + end;
  return text;
}

class Listing : public qvtest::DataBaseFolder {
 protected:
  // A live well with beds, one without, deleted wells with and without beds, the blank
  // record that a rewritten well leaves, and a well whose first bed record lies after
  // its last.
  void makeFixture() {
    // Negative pointers mark a deleted well: GONE and the blank record have -6 and -7. For DRYGONE
    // the sign sits on a zero, and since -0.0f compares equal to 0, a test for less than zero
    // would take it for a live well.
    writeDataBase("db", {.title = "LISTING TEST",
                         .wells = {cornerWell("LIVE", {{"SS      ", 0, 10.5f, {1.25f, -2.5f, 0, 0, 0}},
                                                       {"SH      ", 10.5f, 99999.9f, {0, 0, 0, 0, 99.99f}}}),
                                   cornerWell("DRY"), cornerWell("GONE", -6, -7), cornerWell("", -6, -7),
                                   cornerWell("DRYGONE", -0.0f, -0.0f), cornerWell("IMPORTED", 8, 7)}});
  }

  int list(const std::string& keys) {
    return run(keys, [](SharedState& s) {
      s.pc.keyboard.bindTrap([&s] { onAbortKey(s); });  // as the menu does
      listDataBase(s, "db");
      // Checked after whatever a test asked for, so a listing left by Q or after a printer failure
      // must also have switched the trap off and closed the index file.
      EXPECT_EQ(s.pc.keyboard.trap(), platform::Keyboard::Trap::Off);
      EXPECT_FALSE(s.pc.files.isOpen(biolib::kInputIndexChannel));
    });
  }
  std::string lastScreen() const { return screenList().back(); }
};

TEST_F(Listing, OnTheScreen) {
  makeFixture();
  ASSERT_EQ(list("\nALL\nGONE\n\n"), 0) << screens;
  EXPECT_NE(lastScreen().find(lines({kHeader}) + "ENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ? ALL\n" +
                              lines({kAllWells}) + "ENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ? GONE\n" +
                              "GONE         HAS BEEN DELETED\nENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ?\n"),
            std::string::npos)
      << lastScreen();
  EXPECT_NE(lastScreen().find("\nFUNCTION KEY 9 TO PAUSE, THEN Q TO QUIT, RETURN TO CONTINUE\n"), std::string::npos);
  EXPECT_EQ(printed(), "");
}

TEST_F(Listing, OnThePrinter) {
  makeFixture();
  ASSERT_EQ(list("p\nALL\nPALL\n\n"), 0) << screens;
  // The header is printed once, ahead of the first request; PALL adds its summary without another.
  // The small p is accepted like P.
  EXPECT_EQ(printed(), lines({kHeader, kAllWells, kSummary}, "\r\n"));
  EXPECT_EQ(lastScreen().find("LIVE"), std::string::npos);
}

TEST_F(Listing, WhatARequestAsksFor) {
  makeFixture();
  appendWells("db", {cornerWell("GONE")});  // a live well of the same identifier as a deleted one
  // A device that is neither S nor P lists the header on the screen, the wells on the printer.
  ASSERT_EQ(list("X\nGONE\nall\nNOSUCH\n\n"), 0) << screens;
  EXPECT_NE(lastScreen().find("LISTING TEST                                 7         1         7\n"),
            std::string::npos);
  std::string gone =
      "GONE          37  7  30    N  122 15 0     W      1234      2000      45     90\r\n"
      "                              NO BED RECORDS HAVE BEEN ENTERED\r\n";
  // A name lists the records that match it, deleted and live, and does not stop at the first. Then
  // all, in small letters, gives the whole data base with the appended well at its end, and NOSUCH
  // adds nothing.
  EXPECT_EQ(printed(), "GONE         HAS BEEN DELETED\r\n" + gone + lines({kAllWells}, "\r\n") + gone);
}

TEST_F(Listing, PallGoesToThePrinterOnlyAndDoesNotPage) {
  std::vector<Well> many;
  for (int i = 1; i <= 25; ++i) many.push_back(cornerWell("W" + std::to_string(i)));
  writeDataBase("db", {.title = "MANY", .wells = many});
  ASSERT_EQ(list("S\nPALL\n\n"), 0) << screens;
  EXPECT_EQ(screens.find("HIT ANY KEY TO CONTINUE LISTING"), std::string::npos);
  EXPECT_EQ(screens.find("W25"), std::string::npos);
  std::string text = printed();
  EXPECT_NE(text.find("W25           37  7  30    N  122 15 0     W   1234   2000   45  90    0\r\n"),
            std::string::npos);
  // 25 line feeds for 25 wells: no header is among them, since S sent it to the screen. That is
  // past the 20 lines at which a screen listing stops for a key.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
}

TEST_F(Listing, TheScreenPagesEveryTwentyLines) {
  const std::string page = "HIT ANY KEY TO CONTINUE LISTING(Q TO EXIT)";
  const std::string prompt = "ENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ?";
  const std::string noBeds = "                              NO BED RECORDS HAVE BEEN ENTERED\n";
  auto wellLine = [](const std::string& id) {
    return qvcommon::fixWidth(id, 12) + "  37  7  30    N  122 15 0     W      1234      2000      45     90\n";
  };
  std::vector<Well> dry;
  for (int i = 1; i <= 12; ++i) dry.push_back(cornerWell("DRY" + std::to_string(i)));
  writeDataBase("db", {.title = "PAGES", .wells = dry});
  // The 20th line is the no-beds line of the 10th well; a key goes on with the 11th.
  ASSERT_EQ(list("\nALL\n \n"), 0) << screens;
  EXPECT_NE(lastScreen().find(wellLine("DRY10") + noBeds + page + "\n" + wellLine("DRY11") + noBeds +
                              wellLine("DRY12") + noBeds + prompt + "\n"),
            std::string::npos)
      << lastScreen();

  // Bed lines are counted one by one: the well line and 19 beds fill a page, and Q at
  // the page prompt asks for the next request at once.
  writeDataBase("db",
                {.title = "PAGES",
                 .wells = {cornerWell("DEEP", std::vector<Bed>(25, Bed{"SS      ", 1, 2, {}})), cornerWell("AFTER")}});
  // The q takes effect without Enter; the line feed after it is already the empty answer that
  // quits.
  ASSERT_EQ(list("\nALL\nq\n"), 0) << screens;
  std::string deepPage = wellLine("DEEP");
  for (int i = 0; i < 19; ++i)
    deepPage += "                   SS            1.0        2.0   0.00  0.00  0.00  0.00  0.00\n";
  // The prompt follows on the line of the page prompt and runs over to the next row.
  EXPECT_NE(lastScreen().find(deepPage + page + prompt.substr(0, 38) + "\n" + prompt.substr(38) + "\n"),
            std::string::npos)
      << lastScreen();
  EXPECT_EQ(lastScreen().find("AFTER"), std::string::npos);
}

TEST_F(Listing, F9ThenQStopsAfterTheCurrentWell) {
  writeDataBase("db", {.title = "PAUSE",
                       .wells = {cornerWell("FIRST", std::vector<Bed>(3, Bed{"SS      ", 1, 2, {}})),
                                 cornerWell("SECOND"), cornerWell("THIRD")}});
  // F9 then another key only pauses; F9 then Q stops after the well being listed.
  ASSERT_EQ(list("\nALL\n" + kF9 + "xALL\n" + kF9 + "q\n"), 0) << screens;
  std::string last = lastScreen();
  // The screen holds both passes, so it is cut at the second request. Before the cut THIRD has to
  // appear, as x went on with the listing; after it FIRST is finished with its beds and SECOND is
  // missing.
  auto second = last.find("ENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ? ALL", last.find("? ALL") + 1);
  ASSERT_NE(second, std::string::npos) << last;
  EXPECT_NE(last.substr(0, second).find("THIRD"), std::string::npos) << last;
  std::string stopped = last.substr(second);
  EXPECT_NE(stopped.find("                   SS            1.0        2.0   0.00  0.00  0.00  0.00  0.00\n"
                         "ENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ?\n"),
            std::string::npos)
      << stopped;
  EXPECT_EQ(stopped.find("SECOND"), std::string::npos);
}

TEST_F(Listing, APrinterThatFailsIsReportedAndTheListingGoesOn) {
  makeFixture();
  const std::string prompt = "ENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ?";
  const std::string choice = "THE SETTING QV_PRINTER CHOOSES THE PRINTER\n";
  struct Case {
    std::string printer;
    std::string message;
  };
  const Case cases[] = {
      {"nofolder/printer.txt",
       "THE PRINTER CANNOT BE USED: Device unavailable\n"
       "THE PRINTER FILE nofolder/printer.txt CANNOT BE WRITTEN\n" +
           choice},
      {"|false", "THE PRINTER CANNOT BE USED: Device fault\nTHE PRINT COMMAND false FAILED OR IS MISSING\n" + choice},
      // The default printer on a system without a print command.
      {"|no-such-print-command",
       "THE PRINTER CANNOT BE USED: Device fault\nTHE PRINT COMMAND no-such-print-command FAILED OR IS MISSING\n" +
           choice},
  };
  // A bar at the start of the setting makes the rest a command. PALL goes to the printer although
  // the device is S, so the failure comes in mid-session; DRY is then shown on the screen as
  // usual.
  for (const auto& c : cases) {
    printer = c.printer;
    ASSERT_EQ(list("S\nPALL\nDRY\n\n"), 0) << c.printer << screens;
    std::string last = lastScreen();
    EXPECT_NE(last.find(prompt + " PALL\n" + c.message + prompt + " DRY\nDRY    "), std::string::npos)
        << c.printer << last;
  }
}

TEST_F(Listing, AValueTooWideForItsFieldIsPrintedWholeAfterAPercentSign) {
  Well high = cornerWell("HIGH");
  // The screen line normally takes 79 columns. Seven digits and the percent sign need eight places
  // where six are kept, so it grows to 81 and the last 0 lands on the next row. The printed line
  // is not wrapped.
  high.topElevation = 1000000;
  writeDataBase("db", {.title = "WIDE", .wells = {high}});
  ASSERT_EQ(list("\nHIGH\nPALL\n\n"), 0) << screens;
  // On the screen the line, one character longer, runs over to the next row.
  EXPECT_NE(lastScreen().find("HIGH          37  7  30    N  122 15 0     W    %1000000      2000      45     9\n0\n"),
            std::string::npos)
      << lastScreen();
  EXPECT_EQ(printed(), "HIGH          37  7  30    N  122 15 0     W %1000000   2000   45  90    0\r\n");
}

// Without wells ALL and PALL give no lines and no message, and the next request is asked; nothing
// reaches the printer.
TEST_F(Listing, ADataBaseWithoutWellsListsItsHeaderOnly) {
  writeDataBase("db", {.title = "EMPTY"});
  ASSERT_EQ(list("\nALL\nPALL\n\n"), 0) << screens;
  EXPECT_NE(lastScreen().find("EMPTY                                        0         1         5\n"
                              "NW:  37  7  30    N   122 15 0     W  NE:  37  7  30    N  122 7  30    W\n"
                              "SW:  37  0  0     N   122 15 0     W  SE:  37  0  0     N  122 7  30    W\n"
                              "ENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ? ALL\n"
                              "ENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ? PALL\n"
                              "ENTER WELL IDENT(ALL FOR ALL, cr TO QUIT): ?\n"),
            std::string::npos)
      << lastScreen();
  EXPECT_EQ(printed(), "");
}

TEST_F(Listing, AWellLongerThanTheArraysIsReportedByName) {
  // One bed more than the arrays hold, 251 against 250. The well line is shown, the message stands
  // in place of its beds, and the listing goes on with NEXT.
  writeDataBase(
      "db", {.title = "LONG",
             .wells = {cornerWell("LONG", std::vector<Bed>(biolib::kMainBedCapacity + 1, Bed{"SS      ", 1, 2, {}})),
                       cornerWell("NEXT")}});
  ASSERT_EQ(list("\nALL\n\n"), 0) << screens;
  EXPECT_NE(lastScreen().find("LONG          37  7  30    N  122 15 0     W      1234      2000      45     90\n"
                              "WELL LONG HAS 251 BED RECORDS, MORE THAN THE 250 THAT CAN BE READ\n"
                              "NEXT    "),
            std::string::npos)
      << lastScreen();
}

}  // namespace
}  // namespace qvbore
