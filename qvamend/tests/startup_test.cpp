/*
 * Drives the map editor's startup on a scripted PC, from the configuration files to the call of
 * the main loop, and checks exit status, screens, exit messages and the state handed over. A test
 * usually fills a folder with configuration and sheet files, then gives runEditor one string of
 * keys, a command tail and sometimes a callback that stands in for the loop. Keys are consumed in
 * prompt order, so a prompt added, dropped or moved shifts each later answer. A callback that
 * inspects the state closes the data base before it returns how the session ended.
 */
#include <gtest/gtest.h>

#include "qvamend/editor_font.h"
#include "qvamend/map_window.h"
#include "qvamend/startup.h"
#include "qvamend/tests/editor_fixture.h"

namespace qvamend {
namespace {

using qvtest::EditorFolder;

// After the data base is open: the bed file, the information screen, the plot control
// file, the projection file, and going on at the map size.
const std::string kThroughTheStart = "\nx\n\n\n";

// Adds nothing to EditorFolder; like PlotControlFile and EditorFont below, it only gives its tests
// a suite name of their own.
class EditorStart : public EditorFolder {};

TEST_F(EditorStart, MissingConfigurationFilesAreNamedInTheOrderSymbolPlotterScreen) {
  struct Case {
    std::vector<std::string> present;
    std::vector<std::string> missing;  // kinds, in the order reported
  };
  const Case cases[] = {
      {{}, {"SYMBOL:CONFIG8.SYM", "PLOTTER:CONFIG8.PLT", "SCREEN:CONFIG8.SCR"}},
      {{"CONFIG8.SYM", "CONFIG8.SCR"}, {"PLOTTER:CONFIG8.PLT"}},
      {{"CONFIG8.PLT"}, {"SYMBOL:CONFIG8.SYM", "SCREEN:CONFIG8.SCR"}},
  };
  for (const auto& c : cases) {
    // Start from an empty folder: CONFIG8.SYM and CONFIG8.SCR left over from the second case would
    // satisfy the two files the third case expects to be missing.
    std::filesystem::remove_all("cfg");
    std::filesystem::create_directory("cfg");
    copyConfig(c.present);
    std::string expected;
    std::string q = (dir_ / "cfg").string() + "/";
    for (const auto& m : c.missing) {
      // "SYMBOL:CONFIG8.SYM" splits into the kind named in the first line and the file name, which
      // follows the folder in parentheses on the second line.
      auto colon = m.find(':');
      expected += "AN ERROR HAS OCCURRED OPENING " + m.substr(0, colon) + " CONFIGURATION FILE\n" + q + "(" +
                  m.substr(colon + 1) + ")\n";
    }
    EXPECT_EQ(runEditor(""), 1);
    EXPECT_EQ(exitMessages, expected);
    // One is expected even for the first case, whose exit text carries this phrase three times.
    EXPECT_EQ(timesShown("AN ERROR HAS OCCURRED OPENING "), c.missing.empty() ? 0 : 1) << screens;
  }
}

TEST_F(EditorStart, AScreenTypeThatIsNoneOfTheThreeEndsTheProgram) {
  copyConfig();
  // Differs from an accepted type only in its case, so this also fixes the comparison as
  // case-sensitive.
  writeText("cfg/CONFIG8.SCR", "vgac\r\n");
  EXPECT_EQ(runEditor(""), 1);
  std::string line =
      "INVALID SCREEN SPECIFICATION IN " + (dir_ / "cfg").string() + "/CONFIG8.SCR" + " - USE ONLY CGAC, EGAC, OR VGAC";
  EXPECT_EQ(exitMessages, line + "\n");
  EXPECT_TRUE(shown("INVALID SCREEN SPECIFICATION IN "));
}

TEST_F(EditorStart, TheCommandTailNamesTheDataBaseOrTheNameIsAsked) {
  copyConfig();
  writeSheet("AREA");
  writeSheet("HALF");
  // Leaves an index without its bed file, while EMPTY below has both files but no bytes in them,
  // so the two fail at different checks.
  std::filesystem::remove("HALF.BSF");
  writeText("EMPTY.NDX", "");
  writeText("EMPTY.BSF", "");
  const std::string prompt = "ENTER DATA BASE NAME: ?";
  struct Case {
    std::string tail;
    // In the failing cases "x" dismisses the error message and the Enter after it gives an empty
    // name, which ends the program with status 0. The refused tail " AREA HALF" has no such pause,
    // so a lone Enter is enough.
    std::string keys;
    bool asked;               // the name prompt was shown
    std::string shownBefore;  // shown before the prompt, if anything
  };
  const Case cases[] = {
      {"", "AREA\n" + kThroughTheStart, true, "AREA    .NDX"},
      {"  AREA  ", kThroughTheStart, false, ""},
      {" area", kThroughTheStart, false, ""},  // a lower-case name is found, and shown in capitals
      {" NOSUCH", "x\n", true,
       "AN ERROR HAS OCCURRED OPENING DATA BASE NOSUCH\nCHECK DATA BASE NAME. HIT ANY KEY TO RETRY"},
      {" HALF", "x\n", true,
       "AN ERROR HAS OCCURRED OPENING DATA BASE HALF\nFILE HALF.BSF IS MISSING\n"
       "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY"},
      {" AREA HALF", "\n", true, "ENTRY CONTAINS AN INVALID DOS FILENAME\nPLEASE RE-ENTER\n\n" + prompt},
      {" EMPTY", "x\n", true,
       "AN ERROR HAS OCCURRED OPENING DATA BASE EMPTY\nFILE EMPTY.NDX HOLDS NO HEADER: IT IS NOT A DATA BASE\n"
       "CHECK DATA BASE NAME. HIT ANY KEY TO RETRY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tail);
    int status = runEditor(c.keys, c.tail);
    EXPECT_EQ(status, 0) << screens << exitMessages;
    EXPECT_EQ(shown(prompt), c.asked);
    if (!c.shownBefore.empty()) {
      EXPECT_TRUE(shown(c.shownBefore)) << screens;
    }
    // Picks the runs that get as far as the map: either no name was asked, or the keys go on past
    // the one or two that only leave the prompt. "AREA\n" plus the five start keys makes 10.
    if (!c.asked || c.keys.size() > 2) {
      EXPECT_TRUE(shown("TITLE= TEST AREA")) << screens;
    }
  }
  // A missing bed file of the pair is never made.
  EXPECT_FALSE(exists("HALF.BSF"));
}

TEST_F(EditorStart, ANameWithABlankIsRefusedAndAnEmptyNameEndsTheProgram) {
  copyConfig();
  // The first line is refused without a pause for a key, and the second, empty, ends the program
  // before the bed file is asked for.
  EXPECT_EQ(runEditor("TWO WORDS\n\n"), 0);
  EXPECT_TRUE(shown("ENTRY CONTAINS AN INVALID DOS FILENAME\nPLEASE RE-ENTER\n\nENTER DATA BASE NAME: ?\n")) << screens;
  EXPECT_EQ(timesShown("Enter Filename for Valid Bed Identifiers"), 0);
}

TEST_F(EditorStart, TheBedFileDefaultsToTheDataBaseNameAndAMissingOneIsAskedAgain) {
  copyConfig();
  writeSheet("AREA");
  // Cannot be a real count, so a callback that never ran is not mistaken for an empty bed file.
  int count = -1;
  std::string bedFile;
  // NONE.BED is refused, "x" dismisses the message, and the first Enter of kThroughTheStart then
  // takes the default name at the repeated prompt.
  int status = runEditor("NONE.BED\nx" + kThroughTheStart, " AREA", [&](EditorState& s) {
    count = s.bedIds.count();
    bedFile = s.bedFileName;
    closeEditorDataBase(s);
    return SessionEnd::EndProgram;
  });
  EXPECT_EQ(status, 0) << screens;
  EXPECT_TRUE(
      shown("AN ERROR HAS OCCURRED OPENING UNIT IDENTIFIERS FILE NONE.BED\nCHECK FILENAME. HIT ANY KEY TO RETRY"));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(bedFile, "AREA.BED");
}

TEST_F(EditorStart, TheInformationScreenShowsTheTitleAndTheFourCorners) {
  copyConfig();
  writeSheet("AREA");
  EXPECT_EQ(runEditor(kThroughTheStart, " AREA"), 0);
  // 20 blanks, a bar, 38 blanks and a bar: each side line is 60 columns wide, and three of them
  // join the upper corners to the lower ones.
  const std::string frame = std::string(20, ' ') + "|" + std::string(38, ' ') + "|";
  const std::string expected =
      "\n\n\n\nUNITS ARE GEODETIC\nTITLE= TEST AREA\nCorner Coordinates are:\n\n\n"
      "NW    37  7  30   N  122 15 0    W ---- NE    37  7  30   N  122 7  30   W\n" +
      frame + "\n" + frame + "\n" + frame +
      "\n"
      "SW    37  0  0    N  122 15 0    W ---- SE    37  0  0    N  122 7  30   W\n"
      "\n\n\n\n\nPress any key to continue.\n";
  auto screens = screenList();
  // find must return 0, so the screen has to begin with this text; whatever follows it is not
  // compared. The local list hides the fixture's member of the same name, hence this->screens in
  // the failure output.
  EXPECT_NE(std::find_if(screens.begin(), screens.end(), [&](const std::string& s) { return s.find(expected) == 0; }),
            screens.end())
      << this->screens;
}

TEST_F(EditorStart, TheStateHandedToTheLoopHoldsTheWholeMap) {
  copyConfig();
  writeSheet("AREA");
  // Set inside the callback, since its expectations would pass unnoticed if the loop were never
  // reached.
  bool looped = false;
  int status = runEditor(kThroughTheStart, " AREA", [&](EditorState& s) {
    looped = true;
    EXPECT_EQ(s.pointerDevice, "M");  // the scripted PC has a mouse
    EXPECT_EQ(s.plot.device, "S");
    EXPECT_EQ(s.currentFont, 0);
    EXPECT_EQ(s.screen.screenMode, 12);
    EXPECT_EQ(s.hotKeyMenu.size(), 9u);
    EXPECT_EQ(s.hotKeyMenu[8], "X=EXIT   ");
    EXPECT_EQ(s.sectionMenu.size(), 5u);
    // The title keeps its blank padding: 9 characters and 27 blanks, 36 in all.
    EXPECT_EQ(s.header.title, "TEST AREA" + std::string(27, ' '));
    EXPECT_TRUE(s.dataBase.has_value());
    EXPECT_EQ(s.control.mapScaleX, 24000);
    EXPECT_EQ(s.control.tickInterval, 50);
    EXPECT_EQ(s.sectionScale, 24000);
    EXPECT_EQ(s.plotFileName, "AREA.PLT");
    EXPECT_EQ(s.projectionFileName, "AREA.PRJ");
    EXPECT_EQ(s.projectionCode, 1);
    // The whole map: from (0, 0) to its size, centred on the screen's origin.
    EXPECT_EQ(s.plotWindow.minX, 0);
    EXPECT_EQ(s.plotWindow.minY, 0);
    // 0.125 degrees is about 11.1 km at this latitude, which at 1:24000 comes to some 18.2 inches.
    EXPECT_NEAR(s.plotWindow.maxX, 18.1, 0.2);  // 7.5 minutes of longitude at 37 N
    // The same angle of latitude is about 13.9 km, or some 22.7 inches.
    EXPECT_NEAR(s.plotWindow.maxY, 22.7, 0.2);
    // Half the map in units of 1016 to the inch: a width of 18.1 inches gives about 9195.
    EXPECT_FLOAT_EQ(s.centreOffsetX, s.plotWindow.maxX / 2 * 1016);
    EXPECT_FLOAT_EQ(s.centreOffsetY, s.plotWindow.maxY / 2 * 1016);
    EXPECT_EQ(s.zoomFactor, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(s.geoWindow.low.latitude, 37.0);
    // West longitudes are negative, so 122 15 0 W is -122.25 and the western edge is the low one.
    EXPECT_EQ(s.geoWindow.low.longitude, -122.25);
    EXPECT_EQ(s.geoWindow.high.latitude, 37.125);
    EXPECT_EQ(s.geoWindow.high.longitude, -122.125);
    // The central meridian points widen the extent only within the corners' x range.
    EXPECT_EQ(s.projectionCorners[kExtentLow].latitude, 37.0);
    EXPECT_EQ(s.projectionCorners[kExtentHigh].longitude, s.centreLongitude);
    EXPECT_EQ(s.editDistance, 0.1f);
    EXPECT_EQ(s.section.wellCount, 0);
    closeEditorDataBase(s);
    return SessionEnd::EndProgram;
  });
  EXPECT_EQ(status, 0) << screens;
  EXPECT_TRUE(looped);
  // Only the whole inches are matched, which leaves the decimals free to vary with the projection
  // arithmetic.
  EXPECT_TRUE(shown("MAP SIZE(X,Y)=  18.")) << screens;
  EXPECT_TRUE(shown("DO YOU WANT TO CONTINUE?(Y/n):\n"));
}

TEST_F(EditorStart, AHeaderThatCountsMoreWellsThanTheIndexHoldsIsToldAndCut) {
  copyConfig();
  writeSheet("AREA", {.wells = {{.id = "W-1", .latitude = 37.1, .longitude = -122.2}}});
  {
    // A second scripted PC serves only to edit the header on disk; the block closes this data base
    // before the editor opens the same files.
    auto pc = platform::makeScriptedPc("");
    biolib::DataBase db(pc->files);
    db.openDataBase("AREA");
    biolib::DataBaseHeader header = db.readHeader();
    header.wellCount = 5;
    db.writeHeader(header);
    db.close();
  }
  float wells = 0;
  // The leading "x" answers the extra pause after the well count message; the usual start keys
  // follow it.
  int status = runEditor("x" + kThroughTheStart, " AREA", [&](EditorState& s) {
    wells = s.header.wellCount;
    closeEditorDataBase(s);
    return SessionEnd::EndProgram;
  });
  EXPECT_EQ(status, 0) << screens;
  EXPECT_TRUE(shown("AREA.NDX HOLDS 1 WELL RECORDS, ITS HEADER SAYS 5\nHIT ANY KEY TO CONTINUE")) << screens;
  // The count in memory is cut from 5 to the single record present, so loops over wells stay
  // inside the index.
  EXPECT_EQ(wells, 1);
}

TEST_F(EditorStart, NoToTheMapSizeQuestionEndsBeforeTheLoop) {
  copyConfig();
  writeSheet("AREA");
  bool looped = false;
  // The same keys as kThroughTheStart, except that "n" comes before the last Enter, at the
  // question that follows the map size.
  EXPECT_EQ(runEditor("\nx\n\nn\n", " AREA",
                      [&](EditorState&) {
                        looped = true;
                        return SessionEnd::EndProgram;
                      }),
            0);
  EXPECT_FALSE(looped);
}

TEST_F(EditorStart, AnotherDataBaseIsAskedForByNameAndItsFilesByItsOwnName) {
  copyConfig();
  writeSheet("AREA");
  writeSheet("OTHER");
  int sessions = 0;
  std::string second;
  // The command tail serves the first session only. After it the name prompt takes "OTHER", and
  // the bed, information, plot control and projection steps run again with a second set of start
  // keys.
  int status = runEditor(kThroughTheStart + "OTHER\n" + kThroughTheStart, " AREA", [&](EditorState& s) {
    ++sessions;
    second = s.dataBaseName;
    closeEditorDataBase(s);
    // The configuration is not read again.
    std::filesystem::remove_all("cfg");
    s.section.wellCount = 7;
    // The counter is raised on entry, so the first call asks for another data base and the second
    // ends the program.
    return sessions == 1 ? SessionEnd::AnotherDataBase : SessionEnd::EndProgram;
  });
  EXPECT_EQ(status, 0) << screens << exitMessages;
  EXPECT_EQ(sessions, 2);
  EXPECT_EQ(second, "OTHER");
  EXPECT_EQ(timesShown("ENTER DATA BASE NAME: ?\n"), 1);
  EXPECT_TRUE(shown("ENTER PLOT CONTROL FILENAME (OTHER.PLT): ?"));
  EXPECT_TRUE(shown("ENTER FILENAME OF PROJECTION PARAMETERS (OTHER.PRJ)?"));
}

class PlotControlFile : public EditorFolder {};

TEST_F(PlotControlFile, QuitInEitherCaseEndsTheProgram) {
  copyConfig();
  writeSheet("AREA");
  // Enter takes the default bed file and "x" leaves the information screen, so the word is typed
  // at the plot control prompt.
  for (const char* quit : {"QUIT\n", "quit\n"}) {
    bool looped = false;
    EXPECT_EQ(runEditor(std::string("\nx") + quit, " AREA",
                        [&](EditorState&) {
                          looped = true;
                          return SessionEnd::EndProgram;
                        }),
              0);
    EXPECT_FALSE(looped);
    EXPECT_FALSE(shown("ENTER FILENAME OF PROJECTION PARAMETERS"));
  }
}

TEST_F(PlotControlFile, AFileThatCannotBeReadOrUsedIsReportedAndAskedAgain) {
  copyConfig();
  writeSheet("AREA");
  struct Case {
    std::string text;
    std::string message;
  };
  // Seven numbers in order: the two map scales, base and ending elevation, vertical scale, tick
  // interval and column width. The later cases spoil one value each. Equal elevations (900,900)
  // are refused, as is a zero scale or interval, whereas the width is tested with a negative
  // value.
  const Case cases[] = {
      {"", "AN ERROR HAS OCCURRED IN OPEN OF PLOT CONTROL FILE BAD.PLT"},  // no file at all
      {"24000,24000\r\n900,1300,100\r\n", "PLOT CONTROL FILE BAD.PLT ENDS BEFORE ITS SEVENTH NUMBER"},
      {"24000,X\r\n900,1300,100,50,0.25\r\n", "TEXT WHERE A NUMBER BELONGS IN PLOT CONTROL FILE BAD.PLT"},
      {"0,24000\r\n900,1300,100,50,0.25\r\n", "MAP SCALE <= ZERO IN PLOT CONTROL FILE BAD.PLT"},
      {"24000,-1\r\n900,1300,100,50,0.25\r\n", "MAP SCALE <= ZERO IN PLOT CONTROL FILE BAD.PLT"},
      {"24000,24000\r\n900,900,100,50,0.25\r\n",
       "BASE ELEVATION IS < OR = TO ENDING ELEVATION IN PLOT CONTROL FILE BAD.PLT"},
      {"24000,24000\r\n900,1300,0,50,0.25\r\n", "VERTICAL SCALE <= ZERO IN PLOT CONTROL FILE BAD.PLT"},
      {"24000,24000\r\n900,1300,100,0,0.25\r\n", "TICK INTERVAL <= ZERO IN PLOT CONTROL FILE BAD.PLT"},
      {"24000,24000\r\n900,1300,100,50,-0.25\r\n", "WIDTH OF COLUMN IS < ZERO IN PLOT CONTROL FILE BAD.PLT"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("BAD.PLT");
    if (!c.text.empty()) writeText("BAD.PLT", c.text);
    float scale = 0;
    // The name is typed in lower case and reported in capitals. No key is needed after the report:
    // the three Enters take AREA.PLT, take the projection file and go on at the map size.
    int status = runEditor("\nxbad.plt\n\n\n\n", " AREA", [&](EditorState& s) {
      scale = s.control.mapScaleX;
      closeEditorDataBase(s);
      return SessionEnd::EndProgram;
    });
    EXPECT_EQ(status, 0) << c.message << screens;
    // The lines stay above the prompt asked again, which offers the file of the data base.
    EXPECT_TRUE(shown(c.message + "\nRETURNING TO ALLOW RE-ENTRY.\nENTER PLOT CONTROL FILENAME (AREA.PLT): ?\n"))
        << c.message << screens;
    EXPECT_EQ(scale, 24000);
  }
}

// Cutting the x scale from 24000 to 5000 stretches the width 4.8 times, from about 18.2 to 87
// inches. The last "x" answers the closing message, which comes only after the question whether to
// continue.
TEST_F(PlotControlFile, AMapLargerThanSixtyInchesEndsTheProgramAfterAKey) {
  copyConfig();
  writeSheet("AREA");
  writeText("AREA.PLT", "5000,24000\r\n900,1300,100,50,0.25\r\n");
  EXPECT_EQ(runEditor("\nx\n\n\nx", " AREA"), 1);
  EXPECT_TRUE(shown("MAP SIZE(X,Y)=  87.") && shown("\n\nYOUR REQUEST FOR PLOTTING CAN NOT BE HANDLED\n"
                                                    "SINCE ONE OR MORE DIMENSION EXCEEDS 60 INCHES\n"
                                                    "CHANGE SCALE TO REDUCE SIZE\nHIT ANY KEY TO RETURN TO DOS\n"))
      << screens;
  EXPECT_EQ(beeps, (std::vector<std::string>{"BEEP", "BEEP"}));
}

// Near 60, single-precision values lie about 0.0000038 apart, so 60.000001 would round to 60 and
// be accepted; in double precision it is too large.
TEST(MapSize, SixtyInchesIsTheLargestMapAndTheTestIsInDoublePrecision) {
  struct Case {
    double extentKm;
    bool tooLarge;
  };
  // At a scale of 1:39370.1 a kilometre is an inch.
  const Case cases[] = {{60, false}, {59.99999, false}, {60.000001, true}, {60.0000039, true}, {61, true}};
  for (const auto& c : cases) {
    auto pc = platform::makeScriptedPc("");
    EditorState s(*pc);
    // With the scale equal to inchesPerKm the two cancel, and the size in inches equals the extent
    // in kilometres.
    s.control.mapScaleX = s.control.mapScaleY = s.inchesPerKm;
    // A minimum away from zero makes the test fail if the size were taken from the maximum alone
    // instead of the difference.
    s.projectedMin = {-12.5, 100};
    s.projectedMax = {-12.5 + c.extentKm, 101};
    MapSize size = mapSizeInches(s);
    EXPECT_EQ(mapTooLarge(size), c.tooLarge) << c.extentKm;
    EXPECT_DOUBLE_EQ(size.y, 1);
  }
}

TEST_F(PlotControlFile, AMapThatCannotBeProjectedOrHasNoSizeIsRefusedAndAskedAgain) {
  copyConfig();
  struct Case {
    // In the order NW, SW, SE, NE. The first case puts both northern corners on the pole; the
    // second makes all four the same point.
    std::array<biolib::LatLon, 4> corners;
    std::string projection;
    std::string message;
  };
  const std::string mercator = "4\r\n6378.2064\r\n6356.5838\r\n122,0,0,W\r\n";
  const Case cases[] = {
      {{{{90, -122.25}, {37, -122.25}, {37, -122.125}, {90, -122.125}}},
       mercator,
       "TRANSFORMATION CANNOT BE COMPUTED AT THE POLES\nMAP CORNERS CANNOT BE PROJECTED WITH AREA.PRJ\n"
       "CHECK THE PROJECTION FILE. HIT ANY KEY TO RETRY"},
      {{{{37, -122.25}, {37, -122.25}, {37, -122.25}, {37, -122.25}}},
       qvtest::kSheetProjection,
       "THE MAP HAS NO WIDTH OR NO HEIGHT\nCHECK THE MAP CORNERS AND THE PROJECTION FILE. HIT ANY KEY TO RETRY"},
  };
  for (const auto& c : cases) {
    writeSheet("AREA", {.corners = c.corners});
    writeText("AREA.PRJ", c.projection);
    // Refused, the plot control file is asked again: QUIT ends the program.
    EXPECT_EQ(runEditor("\nx\n\nxQUIT\n", " AREA"), 0);
    EXPECT_TRUE(shown(c.message)) << screens;
    // Once on the way in and once after the refusal, which goes back to the plot control file
    // rather than to the projection file.
    EXPECT_EQ(timesShown("ENTER PLOT CONTROL FILENAME (AREA.PLT): ?\n"), 2) << screens;
    EXPECT_FALSE(shown("MAP SIZE(X,Y)"));
  }
}

class EditorFont : public EditorFolder {};

TEST_F(EditorFont, AFontThatCannotBeUsedIsReplacedByTheStandardFont) {
  copyConfig();
  writeText("cfg/3.FNT", "65,1\n1,2,3\n");  // an odd number of items
  struct Case {
    int wanted;
    // The second message shows the wrap: its text up to "SUBSTITUTING FONT" is 40 characters and
    // fills columns 41 to 80, so " 0" falls on the next row. The path in the first is cut to 20
    // characters so that the match ends before the wrap.
    std::string message;
  };
  // The messages start at column 41 of the message row and run on to the next.
  const Case cases[] = {
      {4, "ERROR OPENING FONT " + (dir_ / "cfg").string().substr(0, 20)},
      {3, "ERROR LOADING FONT  3  SUBSTITUTING FONT\n 0"},
  };
  for (const auto& c : cases) {
    // -1 equals neither wanted font, so a load is really attempted; both variables must come back
    // as 0, the font put in place.
    int current = -1, wanted = c.wanted;
    int status = run("", [&](EditorState& s) {
      s.currentFont = -1;
      selectEditorFont(s, current, wanted);
    });
    EXPECT_EQ(status, 0) << screens;
    EXPECT_EQ(current, 0);
    EXPECT_EQ(wanted, 0);
    EXPECT_TRUE(shown(c.message)) << screens;
  }
}

TEST_F(EditorFont, WithoutAUsableStandardFontTheProgramStopsOnce) {
  // The list leaves out the font file, so each pass below decides what 0.FNT is.
  copyConfig({"CONFIG8.SYM", "CONFIG8.PLT", "CONFIG8.SCR"});
  for (const char* font : {"", "65,1\n1,2,3\n"}) {
    std::filesystem::remove("cfg/0.FNT");
    // The empty string stands for no file at all; the other text is a file with an odd number of
    // items.
    if (*font) writeText("cfg/0.FNT", font);
    EXPECT_EQ(runEditor(""), 1);
    EXPECT_EQ(exitMessages, "STANDARD FONT 0 NOT AVAILABLE - PROGRAM STOPPING\n");
    EXPECT_EQ(timesShown("STANDARD FONT 0 NOT AVAILABLE"), 1);
  }
}

// No configuration is copied, and with current equal to wanted none is needed: the call must
// return before it announces or opens a font.
TEST_F(EditorFont, AFontAlreadyHeldIsNotReadAgain) {
  int current = 0, wanted = 0;
  EXPECT_EQ(run("", [&](EditorState& s) { selectEditorFont(s, current, wanted); }), 0);
  EXPECT_EQ(screens.find("LOADING A FONT"), std::string::npos);
}

TEST(PauseOnF9, QSetsTheAbortFlagAndAnyOtherKeyClearsIt) {
  for (auto [keys, flag] : {std::pair{std::string("\x1b[20~q"), 1}, std::pair{std::string("\x1b[20~\r"), 0}}) {
    auto pc = platform::makeScriptedPc(keys);
    EditorState s(*pc);
    // Starts at the opposite of the expected value, so that setting and clearing both have to
    // change it.
    s.editorAbortFlag = 1 - flag;
    pc->keyboard.bindTrap([&] { pauseOnF9(s); });
    platform::TrapScope trap(pc->keyboard, platform::Keyboard::Trap::On);
    // The escape sequence is F9, which fires the bound trap here; pauseOnF9 then takes the key
    // after it, "q" or Enter, as its answer.
    pc->keyboard.checkEvents();
    EXPECT_EQ(s.editorAbortFlag, flag);
  }
}

}  // namespace
}  // namespace qvamend
