/*
 * Turns a text file of projection parameters into the array that the projection set-ups take, and
 * shows the user why a file could not be used. The prompt repeats until a file is read; each pass
 * opens the file under an error handler and then hands the channel to the reader. The reader takes
 * the code and the axes, looks up which items must follow for that code, and checks the result
 * before giving out the centre longitude. Failures inside the item helpers travel as exceptions to
 * one place, where they become an error number and a message. The sign memory is the caller's and
 * is passed down to each angle conversion.
 */
#include "projlib/projection_file.h"

#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "platform/error.h"
#include "qvcommon/channels.h"
#include "qvcommon/console.h"
#include "qvcommon/file_listing.h"
#include "qvcommon/guarded.h"
#include "qvcommon/text_items.h"

namespace projlib {
namespace {

constexpr int kMessageRow = 25;
// The cursor waits here, to the right of even the longest message, so it does not sit on the text.
constexpr int kKeyColumn = 78;

// What a file that cannot be used shows before the wait for a key.
constexpr std::string_view kUnknownMessage = "INVALID PROJECTION - HIT ANY KEY TO CONTINUE";
constexpr std::string_view kEndsEarlyMessage = "PROJECTION FILE ENDS TOO SOON - HIT ANY KEY TO CONTINUE";
constexpr std::string_view kNotANumberMessage = "TEXT WHERE A NUMBER BELONGS IN PROJECTION FILE - HIT ANY KEY";
constexpr std::string_view kUnusableMessage = "INVALID PROJECTION PARAMETERS - HIT ANY KEY TO CONTINUE";

// Text where a number belongs.
struct NotANumber {};

// The items after P(2) of a code, in order, stored from P(3) on.
enum class Item { Angle, Number };

// centre counts from the start of the parameter array, not of items. For the conics it is 4, the
// third item, because items are stored from index 2 on.
struct Layout {
  std::span<const Item> items;
  int centre;  // index of the parameter that is the centre longitude
};

constexpr Item kTransverse[] = {Item::Angle, Item::Number};
constexpr Item kConic[] = {Item::Angle, Item::Angle, Item::Angle};
constexpr Item kMeridian[] = {Item::Angle};
// Seven items from index 2 on fill the array exactly up to index 8; a longer row would write past
// its end.
constexpr Item kOblique[] = {Item::Number, Item::Angle, Item::Angle, Item::Angle,
                             Item::Angle,  Item::Angle, Item::Angle};
constexpr Item kCentre[] = {Item::Angle, Item::Angle};

std::optional<Layout> layoutOf(int code) {
  switch (code) {
    case 1:
    case 6: return Layout{kTransverse, 2};
    case 2:
    case 3:
    case 8: return Layout{kConic, 4};
    case 4:
    case 5:
    case 9: return Layout{kMeridian, 2};
    case 7: return Layout{kOblique, 4};
    case 10:
    case 11:
    case 12:
    case 13: return Layout{kCentre, 3};
    default: return std::nullopt;
  }
}

// Throws instead of returning a status, so that text in the middle of an angle group ends the
// whole read at once.
double number(qvcommon::ItemReader& reader) {
  std::optional<double> value = reader.readNumberChecked();
  if (!value) throw NotANumber{};
  return *value;
}

// Takes four items from the file, in this order. They are read in separate statements because the
// order in which function arguments are evaluated is not fixed.
double angle(qvcommon::ItemReader& reader, DmsSignMemory& memory, platform::PrintSink& messages) {
  double degrees = number(reader);
  double minutes = number(reader);
  double seconds = number(reader);
  std::string letter = reader.readString();
  return dmsToDegrees(memory, messages, letter, degrees, minutes, seconds);
}

// Reads the file; the error result and the message to show when it cannot be used.
int readItems(platform::Pc& pc, DmsSignMemory& memory, const ProjectionSet& accepted, int& code,
              ProjectionParameters& p, double& centreLongitude, std::string_view& message) {
  qvcommon::ItemReader reader(pc.files.input(qvcommon::kAuxiliaryChannel));
  try {
    double codeValue = number(reader);
    // The axes are read before the code is judged, so text in an axis is reported as such even
    // when the code is unknown too.
    p[0] = number(reader);
    p[1] = number(reader);
    // A code beyond the range of an integer is no code of the table either.
    code = std::fabs(codeValue) <= 32767 ? qvcommon::toInteger(codeValue) : 0;
    std::optional<Layout> layout = layoutOf(code);
    if (!layout || !accepted.supports(code)) {
      message = kUnknownMessage;
      return kUnknownProjection;
    }
    int index = 2;
    // For code 1 this reads an angle of four items into p[2] and a number into p[3], eight items
    // of the file in all with the code and the axes.
    for (Item item : layout->items)
      p[index++] = item == Item::Angle ? angle(reader, memory, pc.screen) : number(reader);
    if (!usableParameters(code, p)) {
      message = kUnusableMessage;
      return kUnusableParameters;
    }
    // Reached only by a file that passed every check. On a refusal centreLongitude keeps its old
    // value, while code and p may already hold values from the file.
    centreLongitude = p[layout->centre];
    return kProjectionFileRead;
  } catch (const NotANumber&) {
    message = kNotANumberMessage;
  } catch (const platform::BasicError& e) {
    // Other run-time errors go on to the caller; the closer in readProjectionFile still closes the
    // channel as they pass.
    if (e.number() != platform::err::InputPastEnd) throw;
    message = kEndsEarlyMessage;
  }
  return kProjectionFileFaulty;
}

}  // namespace

void readProjectionFile(platform::Pc& pc, DmsSignMemory& memory, const ProjectionSet& accepted, int& code,
                        ProjectionParameters& parameters, double& centreLongitude, int& err) {
  platform::ChannelCloser closer(pc.files, qvcommon::kAuxiliaryChannel);  // however the read is left
  err = kProjectionFileRead;
  for (int i = 0; i < 8; ++i) parameters[i] = 0;
  // The view may outlive readItems because it is only set to constants with static storage.
  std::string_view message;
  err = readItems(pc, memory, accepted, code, parameters, centreLongitude, message);
  if (err == kProjectionFileRead) return;
  pc.screen.locate(kMessageRow, 1);
  pc.screen.write(message);
  pc.screen.locate(kMessageRow, kKeyColumn);
  pc.keyboard.wait();
  pc.screen.clear();
}

ProjectionFileResult openProjectionFile(platform::Pc& pc, std::string_view fileName, DmsSignMemory& memory,
                                        const ProjectionSet& accepted, int& code, ProjectionParameters& parameters,
                                        double& centreLongitude, int& errorFlag) {
  // Only the opening runs under this handler; an error raised while reading does not come here.
  qvcommon::guarded(
      errorFlag, [&] { pc.files.open(qvcommon::kAuxiliaryChannel, fileName, platform::FileMode::Input); },
      [&](int) {
        pc.screen.line("AN ERROR HAS OCCURRED OPENING PROJECTION PARAMETERS FILE");
        pc.screen.line("RETURNING TO ALLOW RE-ENTRY.");
        return 1;
      });
  // The handler's 1 is also the value of kUnknownProjection, so the number alone does not tell a
  // failed opening from a refused code. The returned result does.
  if (errorFlag != 0) return ProjectionFileResult::NotOpened;
  readProjectionFile(pc, memory, accepted, code, parameters, centreLongitude, errorFlag);
  return errorFlag == 0 ? ProjectionFileResult::Read : ProjectionFileResult::Refused;
}

std::string promptProjectionFile(platform::Pc& pc, std::string_view defaultName, DmsSignMemory& memory,
                                 const ProjectionSet& accepted, int& code, ProjectionParameters& parameters,
                                 double& centreLongitude, int& errorFlag) {
  static constexpr qvcommon::ItemKind kOneString[] = {qvcommon::ItemKind::String};
  pc.screen.clear();
  qvcommon::listFilesAsHelp(pc, "*.PRJ");
  pc.screen.locate(25, 1);
  for (;;) {
    // Cleared on each pass, so that the number of an earlier failure is not carried into the next
    // attempt.
    errorFlag = 0;
    std::string answer =
        qvcommon::inputItems(pc, "ENTER FILENAME OF PROJECTION PARAMETERS (" + std::string(defaultName) + ")",
                             kOneString, true)[0]
            .text;
    // The default goes through the same upper-casing as a typed name: an empty answer with the
    // default area.prj opens and returns AREA.PRJ.
    std::string name = qvcommon::upperCase(answer.empty() ? std::string(defaultName) : answer);
    // NotOpened and Refused both lead back to the question, their reason having been shown
    // already.
    if (openProjectionFile(pc, name, memory, accepted, code, parameters, centreLongitude, errorFlag) ==
        ProjectionFileResult::Read) {
      pc.screen.clear();
      return name;
    }
  }
}

}  // namespace projlib
