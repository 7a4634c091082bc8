/*
 * Reads and writes the index and bed files of a data base through one record image per file, with
 * numbered offsets deciding where each field lies. Record numbers arrive as singles and are turned
 * into whole, range-checked numbers before a record is touched. A well record gives the first and
 * last bed record of its run; the run is checked against the bed file and the arrays, then copied
 * out, and may then go through the corrections. Runs that cannot be read are thrown as errors that
 * can word a line about their well. The images are shared by the reading and writing calls, so the
 * order of calls decides what the bytes a writer leaves alone contain.
 */
#include "biolib/data_base.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "biolib/bed_corrections.h"
#include "biolib/record_codec.h"
#include "platform/file_ops.h"
#include "qvcommon/number_format.h"

namespace biolib {
namespace {

// Field offsets (byte position - 1) of the records.
namespace header {
constexpr std::size_t kWellCount = 0;
constexpr std::size_t kHeaderWord2 = 4;
constexpr std::size_t kLastBedRecord = 8;
constexpr std::size_t kVariableCount = 12;
constexpr std::size_t kReserved[] = {16, 20, 24};  // written as 0.0, read by nobody
}  // namespace header

namespace well {
// The fields fill the record without a gap: 12 bytes of text, four singles, two doubles and two
// singles make 52. Writing a well therefore replaces the whole image.
constexpr std::size_t kWellId = 0;
constexpr std::size_t kTopElevation = 12;
constexpr std::size_t kTotalDepth = 16;
constexpr std::size_t kFirstBedRecord = 20;
constexpr std::size_t kLastBedRecord = 24;
constexpr std::size_t kLatitude = 28;
constexpr std::size_t kLongitude = 36;
constexpr std::size_t kBearing = 44;
constexpr std::size_t kPlunge = 48;
}  // namespace well

namespace bed {
// Here too no byte is left over: 8 + 4 + 4 + 5 * 4 = 36, so nothing of an earlier title or corner
// survives in a bed record.
constexpr std::size_t kBedId = 0;
constexpr std::size_t kTop = 8;
constexpr std::size_t kBottom = 12;
constexpr std::size_t kValues = 16;  // five singles
}  // namespace bed

// Bed file records of the title and the corners.
constexpr long kTitleRecord = 1;
constexpr long kFirstCornerRecord = 2;
constexpr std::size_t kCornerLatitude = 0;
constexpr std::size_t kCornerLongitude = 8;

// This is 2^24 - 1; up to here a single represents every whole number exactly, so neighbouring
// records stay distinct.
constexpr double kMaxRecord = 16777215;

// Rounds first and checks the range afterwards, so 0.6 is record 1 while 0.5 becomes 0 and raises.
// Halves go to the even neighbour: 6.5 gives 6, 7.5 gives 8. The condition is written negated so
// that a NaN, which fails both comparisons, raises as well.
[[gnu::noinline]] long roundedRecordNumber(float record) {
  double r = std::nearbyint(static_cast<double>(record));  // to nearest, half to even
  if (!(r >= 1 && r <= kMaxRecord)) platform::raise(platform::err::BadRecordNumber);
  return static_cast<long>(r);
}

inline long recordNumber(float record) {
  // Whole numbers, as record numbers nearly always are, need no rounding.
  if (record >= 1 && record <= kMaxRecord) {
    // The range test comes before the cast because converting a NaN or an out-of-range value to an
    // integer is undefined.
    auto whole = static_cast<long>(record);
    if (static_cast<float>(whole) == record) return whole;
  }
  return roundedRecordNumber(record);
}

}  // namespace

// Records 71 to 80 give 10, and 6.5 to 8 gives 2, for the steps 6.5 and 7.5. The subtraction is
// done in doubles to avoid rounding to a single. The negated tests make a NaN at either end count
// as an empty run.
double bedRunLength(float first, float last) {
  if (!(first > 0) || !(last >= first)) return 0;
  return std::floor(static_cast<double>(last) - static_cast<double>(first)) + 1;
}

std::string recordText(float record) {
  // The limit of 1e9 keeps the cast within a 32-bit long; larger, fractional and non-finite values
  // take the general conversion below.
  if (std::isfinite(record) && std::fabs(record) < 1e9f && std::floor(record) == record) {
    return std::to_string(static_cast<long>(record));
  }
  std::string text = qvcommon::numberText(record);
  // A leading blank from the conversion would double the space that the messages already put
  // before the number.
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

namespace {

// Stored identifiers are padded to 12 characters; without the trim the padding would show in the
// middle of a message.
std::string trimmedId(std::string_view wellId) {
  while (!wellId.empty() && wellId.back() == ' ') wellId.remove_suffix(1);
  return std::string(wellId);
}

}  // namespace

BedRunTooLong::BedRunTooLong(long bedCount, int capacity)
    : BadBedRun(platform::err::SubscriptOutOfRange,
                "a run of " + std::to_string(bedCount) + " beds for arrays of " + std::to_string(capacity)),
      bedCount_(bedCount),
      capacity_(capacity) {}

std::string BedRunTooLong::message(std::string_view wellId) const {
  return "WELL " + trimmedId(wellId) + " HAS " + std::to_string(bedCount_) + " BED RECORDS, MORE THAN THE " +
         std::to_string(capacity_) + " THAT CAN BE READ";
}

// The base class is initialised before the members, so it gets the file name before the move into
// bedFileName_ empties the parameter.
BedRunPastEnd::BedRunPastEnd(float first, float last, std::string bedFileName, long fileRecords)
    : BadBedRun(platform::err::InputPastEnd,
                "bed records " + recordText(first) + " to " + recordText(last) + " of " + std::to_string(fileRecords),
                bedFileName),
      first_(first),
      last_(last),
      bedFileName_(std::move(bedFileName)),
      fileRecords_(fileRecords) {}

std::string BedRunPastEnd::message(std::string_view wellId) const {
  return "WELL " + trimmedId(wellId) + " HAS BED RECORDS " + recordText(first_) + " TO " + recordText(last_) +
         ", BUT " + bedFileName_ + " ENDS AT RECORD " + std::to_string(fileRecords_);
}

BedRunBeforeBeds::BedRunBeforeBeds(float first, float last, std::string bedFileName)
    : BadBedRun(platform::err::BadRecordNumber, "bed records " + recordText(first) + " to " + recordText(last),
                bedFileName),
      first_(first),
      last_(last),
      bedFileName_(std::move(bedFileName)) {}

std::string BedRunBeforeBeds::message(std::string_view wellId) const {
  return "WELL " + trimmedId(wellId) + " HAS BED RECORDS " + recordText(first_) + " TO " + recordText(last_) +
         ", BUT THE BEDS OF " + bedFileName_ + " START AT RECORD " + std::to_string(kFirstBedRecordNumber);
}

std::optional<std::string> missingHeader(std::string_view name) {
  std::string index = std::string(name) + ".NDX";
  if (platform::fileSize(index) >= kIndexRecordLength) return std::nullopt;
  return "FILE " + index + " HOLDS NO HEADER: IT IS NOT A DATA BASE";
}

DataBase::DataBase(platform::FileChannels& files, int indexChannel, int bedChannel)
    : files_(files), indexChannel_(indexChannel), bedChannel_(bedChannel) {}

// An exception leaving a destructor would end the program, so errors are dropped here. A caller
// that needs to know of a failed close must call close() itself.
DataBase::~DataBase() {
  if (!opened_) return;
  try {
    close();
  } catch (...) {
  }
}

void DataBase::openDataBase(std::string_view name) {
  std::string base(name);
  name_ = base;
  files_.open(indexChannel_, base + ".NDX", platform::FileMode::Random, kIndexRecordLength);
  try {
    files_.open(bedChannel_, base + ".BSF", platform::FileMode::Random, kBedRecordLength);
  } catch (...) {
    // The index file is already open when the bed file fails. An error from closing it is
    // swallowed so that the throw below still raises the reason the bed file could not be opened.
    try {
      files_.close(indexChannel_);
    } catch (...) {
    }
    throw;
  }
  indexImage_.fill(0);
  bedImage_.fill(0);
  // Set only once both files are open, so the destructor has nothing to do after a failed open.
  opened_ = true;
}

void DataBase::close() {
  // Cleared before the closes, so that the destructor does not try again even when this call ends
  // in an exception.
  opened_ = false;
  std::exception_ptr failure;
  for (int channel : {indexChannel_, bedChannel_}) {
    try {
      files_.close(channel);
    } catch (...) {
      // Only the first failure is kept; the loop still goes on to the other channel.
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

platform::RecordFile& DataBase::indexFile() { return files_.records(indexChannel_); }
platform::RecordFile& DataBase::bedFile() { return files_.records(bedChannel_); }

bool DataBase::writable() { return indexFile().writable() && bedFile().writable(); }
// Integer division drops a partial record: 130 bytes of index are 2 records of 52, not 3.
long DataBase::indexRecords() { return static_cast<long>(indexFile().size() / kIndexRecordLength); }
long DataBase::bedRecords() { return static_cast<long>(bedFile().size() / kBedRecordLength); }
// Rounds up where bedRecords rounds down: 75 bytes are 2 whole records but touch 3.
long DataBase::bedRecordsTouched() {
  return static_cast<long>((bedFile().size() + kBedRecordLength - 1) / kBedRecordLength);
}

// The two disagreements are treated differently: wellCount is corrected in the caller's header,
// while lastBedRecord is only reported and keeps its value. Nothing is written to the files. An
// index of 13 records holds 12 wells, and an empty one gives 0 rather than -1.
std::vector<std::string> DataBase::fitToFiles(DataBaseHeader& header) {
  std::vector<std::string> findings;
  // Record 1 of the index is the header itself.
  const long wells = std::max(indexRecords() - 1, 0L);
  if (header.wellCount > static_cast<float>(wells)) {
    findings.push_back(indexFileName() + " HOLDS " + std::to_string(wells) + " WELL RECORDS, ITS HEADER SAYS " +
                       recordText(header.wellCount));
    header.wellCount = static_cast<float>(wells);
  }
  const long beds = bedRecords();
  if (header.lastBedRecord > static_cast<float>(beds)) {
    findings.push_back(bedFileName() + " ENDS AT RECORD " + std::to_string(beds) + ", ITS HEADER SAYS " +
                       recordText(header.lastBedRecord));
  }
  return findings;
}

// Bytes 29-52 of the index image are not set here, so they come from whatever index record was
// last read or written. The title has to go out before the corners, as both are assembled in the
// same bed image and the corners overwrite its first 16 bytes.
void DataBase::writeHeader(const DataBaseHeader& h) {
  platform::RecordFile& index = indexFile();
  putSingle(indexImage_, header::kWellCount, h.wellCount);
  putSingle(indexImage_, header::kHeaderWord2, h.headerWord2);
  putSingle(indexImage_, header::kLastBedRecord, h.lastBedRecord);
  putSingle(indexImage_, header::kVariableCount, h.variableCount);
  for (std::size_t at : header::kReserved) putSingle(indexImage_, at, 0.0f);
  index.put(1, indexImage_);
  index.flush();

  platform::RecordFile& beds = bedFile();
  putText(bedImage_, 0, kTitleWidth, h.title);
  beds.put(kTitleRecord, bedImage_);
  // The corner records keep bytes 17-36 of the title in the image.
  for (std::size_t i = 0; i < h.corners.size(); ++i) {
    putDouble(bedImage_, kCornerLatitude, h.corners[i].latitude);
    putDouble(bedImage_, kCornerLongitude, h.corners[i].longitude);
    beds.put(kFirstCornerRecord + static_cast<long>(i), bedImage_);
  }
  beds.flush();
}

// Afterwards the index image holds the header record and the bed image the last corner record,
// which is what a following writeHeader builds on.
DataBaseHeader DataBase::readHeader() {
  DataBaseHeader h;
  indexFile().get(1, indexImage_);
  h.wellCount = getSingle(indexImage_, header::kWellCount);
  h.headerWord2 = getSingle(indexImage_, header::kHeaderWord2);
  h.lastBedRecord = getSingle(indexImage_, header::kLastBedRecord);
  h.variableCount = getSingle(indexImage_, header::kVariableCount);

  platform::RecordFile& beds = bedFile();
  beds.get(kTitleRecord, bedImage_);
  getText(bedImage_, 0, kTitleWidth, h.title);
  for (std::size_t i = 0; i < h.corners.size(); ++i) {
    beds.get(kFirstCornerRecord + static_cast<long>(i), bedImage_);
    h.corners[i].latitude = getDouble(bedImage_, kCornerLatitude);
    h.corners[i].longitude = getDouble(bedImage_, kCornerLongitude);
  }
  return h;
}

// The number is worked out first, so a bad one raises before the image changes. Record 1 passes
// that check although it belongs to the header; the caller must pass 2 or above.
void DataBase::writeWell(float record, const WellRecord& w) {
  long number = recordNumber(record);
  platform::RecordFile& index = indexFile();
  putText(indexImage_, well::kWellId, kWellIdWidth, w.wellId);
  putSingle(indexImage_, well::kTopElevation, w.topElevation);
  putSingle(indexImage_, well::kTotalDepth, w.totalDepth);
  putSingle(indexImage_, well::kFirstBedRecord, w.firstBedRecord);
  putSingle(indexImage_, well::kLastBedRecord, w.lastBedRecord);
  putDouble(indexImage_, well::kLatitude, w.latitude);
  putDouble(indexImage_, well::kLongitude, w.longitude);
  putSingle(indexImage_, well::kBearing, w.bearing);
  putSingle(indexImage_, well::kPlunge, w.plunge);
  index.put(number, indexImage_);
  index.flush();
}

// Values come back as stored: the identifier with its padding, and the bed records of a deleted
// well still negated.
WellRecord DataBase::readWell(float record) {
  long number = recordNumber(record);
  indexFile().get(number, indexImage_);
  WellRecord w;
  getText(indexImage_, well::kWellId, kWellIdWidth, w.wellId);
  w.topElevation = getSingle(indexImage_, well::kTopElevation);
  w.totalDepth = getSingle(indexImage_, well::kTotalDepth);
  w.firstBedRecord = getSingle(indexImage_, well::kFirstBedRecord);
  w.lastBedRecord = getSingle(indexImage_, well::kLastBedRecord);
  w.latitude = getDouble(indexImage_, well::kLatitude);
  w.longitude = getDouble(indexImage_, well::kLongitude);
  w.bearing = getSingle(indexImage_, well::kBearing);
  w.plunge = getSingle(indexImage_, well::kPlunge);
  return w;
}

// The capacity is checked before the first put, so a count that is too large writes nothing. An
// error during the loop, however, leaves the beds before it already put.
void DataBase::writeBeds(float firstRecord, int count, const BedArrays& beds) {
  if (count <= 0) return;
  if (count > beds.capacity()) platform::raise(platform::err::SubscriptOutOfRange);
  platform::RecordFile& file = bedFile();
  for (int i = 0; i < count; ++i) {
    auto k = static_cast<std::size_t>(i);
    putText(bedImage_, bed::kBedId, kBedIdWidth, beds.bedIds[k]);
    putSingle(bedImage_, bed::kTop, beds.bedTops[k]);
    putSingle(bedImage_, bed::kBottom, beds.bedBottoms[k]);
    for (std::size_t v = 0; v < kVariableSlots; ++v) putSingle(bedImage_, bed::kValues + 4 * v, beds.bedValues[k][v]);
    file.put(recordNumber(firstRecord + static_cast<float>(i)), bedImage_);
  }
  file.flush();
}

// The order of the tests decides which error a run with several faults gets. A damaged last record
// far beyond the file is reported as past the end, not as too long for the arrays. For records 71
// to 80 in a file of 74, the length is 10 and the end 80, so BedRunPastEnd is thrown. Empty and
// deleted runs pass, since they read nothing.
void DataBase::checkBedRun(float first, float last, int capacity) {
  double length = bedRunLength(first, last);
  if (length == 0) return;
  // The record the run ends at, as the reading loop rounds it.
  double end = std::nearbyint(static_cast<double>(first) + length - 1);
  long held = bedRecords();
  if (end > static_cast<double>(held)) throw BedRunPastEnd(first, last, bedFileName(), held);
  if (std::nearbyint(static_cast<double>(first)) < kFirstBedRecordNumber)
    throw BedRunBeforeBeds(first, last, bedFileName());
  // The length is capped at 2e9 so that it fits a 32-bit long in the message.
  if (length > capacity) throw BedRunTooLong(static_cast<long>(std::min(length, 2e9)), capacity);
}

// The check has to come first: it bounds the count by the capacity, and the loop then stores
// through raw pointers without testing an index.
int DataBase::readBedsPlain(float first, float last, BedArrays& beds) {
  checkBedRun(first, last, beds.capacity());
  int count = static_cast<int>(bedRunLength(first, last));
  if (count == 0) return 0;
  platform::RecordFile& file = bedFile();
  // The fields are taken from the records where the file's buffer holds them, a run
  // of records at a time; the image ends up holding the last record, as if each had
  // been read into it. A run that starts at a whole record number goes on at the
  // next ones; any other start is rounded anew for every record.
  bool consecutive = static_cast<float>(recordNumber(first)) == first;
  std::string* ids = beds.bedIds.data();
  float* tops = beds.bedTops.data();
  float* bottoms = beds.bedBottoms.data();
  auto* values = beds.bedValues.data();
  std::span<const std::uint8_t> record;
  float r = first;
  int i = 0;
  while (i < count) {
    // The inner loop advances i and r by the records the view really gave, so a view shorter than
    // asked is continued by the next one. With a start of 6.5 single records are asked for, and
    // the steps 6.5, 7.5 and 8.5 read records 6, 8 and 8.
    auto bytes = file.view(recordNumber(r), consecutive ? count - i : 1);
    for (std::size_t at = 0; at < bytes.size(); at += kBedRecordLength, ++i, r += 1.0f) {
      record = bytes.subspan(at, kBedRecordLength);
      auto k = static_cast<std::size_t>(i);
      getText(record, bed::kBedId, kBedIdWidth, ids[k]);
      tops[k] = getSingle(record, bed::kTop);
      bottoms[k] = getSingle(record, bed::kBottom);
      std::array<float, kVariableSlots> v;
#pragma GCC unroll 5
      for (std::size_t j = 0; j < kVariableSlots; ++j) v[j] = getSingle(record, bed::kValues + 4 * j);
      values[k] = v;
    }
  }
  // record still points into the file's buffer, at the last bed read, so it is copied before
  // anything else uses the file.
  std::copy(record.begin(), record.end(), bedImage_.begin());
  return count;
}

int DataBase::readBeds(float first, float last, BedArrays& beds, bool plungeFlag, bool elevationFlag, float plunge,
                       float& topElevation, float& datumShift, const DatumSettings& datum) {
  int count = readBedsPlain(first, last, beds);
  // Returning before the corrections leaves topElevation and datumShift alone. A run whose last
  // record is below its first does go on with count 0, and without hanging its datumShift becomes
  // 0.
  if (!(first > 0)) return 0;
  return correctBeds(beds, count, plungeFlag, elevationFlag, plunge, topElevation, datumShift, datum);
}

}  // namespace biolib
