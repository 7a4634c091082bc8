#pragma once
// A data base: a pair of random files with one base name. The well index file (.NDX,
// 52-byte records) holds the header in record 1 and one well record per well after
// it; the bed record file (.BSF, 36-byte records) holds the map title in record 1, the
// map corners NW, SW, SE, NE in records 2 to 5, and from record 6 on the beds of each
// well as one contiguous run from the top of the hole down. Both files only grow:
// deleted wells, replaced runs and the old records of rewritten wells stay in them.
//
// Every number is a little-endian IEEE single (counts and record numbers too, as
// whole numbers) except latitudes and longitudes, which are doubles; every text is
// fixed-width and blank-padded.
//
// A DataBase object works on two channels of the program's FileChannels: 2 and 3 for
// the data base the programs read, 4 and 5 for the utility's output data base. Each
// file has one record image that keeps its bytes from one call to the next: a record
// is read whole into it or assembled in it and written whole, so the bytes that a
// writer does not set (header bytes 29-52, corner bytes 17-36) hold what the image
// held, as in the files the programs have always written.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "qvcommon/channels.h"
#include "qvcommon/lat_lon.h"

namespace biolib {

inline constexpr int kIndexRecordLength = 52;
inline constexpr int kBedRecordLength = 36;
// LastBedRecord of a data base without beds: title and corners fill records 1 to 5.
inline constexpr float kNoBedsLastRecord = 5;
// The first record of the bed file that can hold a bed.
inline constexpr int kFirstBedRecordNumber = 6;
inline constexpr int kVariableSlots = 5;
inline constexpr int kWellIdWidth = 12;
inline constexpr int kBedIdWidth = 8;
inline constexpr int kTitleWidth = 36;

// Beds the main program and the editor hold for one well, and the utility.
inline constexpr int kMainBedCapacity = 250;
inline constexpr int kUtilityBedCapacity = 400;

inline constexpr int kInputIndexChannel = qvcommon::kIndexChannel;
inline constexpr int kInputBedChannel = qvcommon::kBedChannel;
inline constexpr int kOutputIndexChannel = qvcommon::kOutputIndexChannel;
inline constexpr int kOutputBedChannel = qvcommon::kOutputBedChannel;

using LatLon = qvcommon::LatLon;

struct DataBaseHeader {
  float wellCount = 0;    // well records, deleted and replaced ones included
  float headerWord2 = 0;  // carried from writer to writer; 1 in data bases the main program starts
  float lastBedRecord = kNoBedsLastRecord;
  float variableCount = 0;          // meaningful numeric variables per bed, 0 to 5
  std::string title;                // 36 characters when read
  std::array<LatLon, 4> corners{};  // NW, SW, SE, NE
};

struct WellRecord {
  std::string wellId;  // 12 characters when read
  float topElevation = 0;
  float totalDepth = 0;
  // The well's run of bed records: 0 and 0 for none; stored negated when the well is
  // deleted (see isDeleted).
  float firstBedRecord = 0;
  float lastBedRecord = 0;
  double latitude = 0;   // decimal degrees, north positive
  double longitude = 0;  // decimal degrees, east positive
  float bearing = 0;     // azimuth of the hole, degrees
  float plunge = 0;      // degrees from the horizontal, 90 vertical
};

// The beds of one well, bed 1 at index 0, in arrays of a capacity fixed when they are
// made. Entries beyond the count keep whatever they held.
struct BedArrays {
  explicit BedArrays(int capacity)
      : bedIds(static_cast<std::size_t>(capacity), std::string(kBedIdWidth, ' ')),
        bedTops(static_cast<std::size_t>(capacity)),
        bedBottoms(static_cast<std::size_t>(capacity)),
        bedValues(static_cast<std::size_t>(capacity)) {}
  int capacity() const { return static_cast<int>(bedIds.size()); }

  std::vector<std::string> bedIds;  // 8 characters each
  std::vector<float> bedTops;
  std::vector<float> bedBottoms;
  std::vector<std::array<float, kVariableSlots>> bedValues;
};

// How the wells of a plot are hung on a datum bed: with hangFlag "Y", each well is
// shifted so that the bottom of its first datumBed1 bed lies at datumLevel, and a
// well that lacks that bed (or, when datumBed2 is not empty, whose first datumBed2
// bed does not start exactly there) is left out. The identifiers are compared with
// the 8 stored characters exactly.
struct DatumSettings {
  std::string hangFlag;
  std::string datumBed1;
  std::string datumBed2;
  float datumLevel = 0;
};

// The number of bed records from first to last as readBedsPlain reads them, counted
// as a loop that runs from first in steps of 1 while it is not above last: 0 when
// first is not above 0 (no beds, or a deleted well) or last is below first.
double bedRunLength(float first, float last);

// A well's bed run that cannot be read. Nothing of the run has been read. Without a
// handler of its own it is a standard error; callers that read wells one after another
// catch it and show message() for the well.
class BadBedRun : public platform::BasicError {
 public:
  using platform::BasicError::BasicError;
  // The line to show for the well.
  virtual std::string message(std::string_view wellId) const = 0;
};

// The run is longer than the arrays that should hold it: "Subscript out of range".
class BedRunTooLong : public BadBedRun {
 public:
  BedRunTooLong(long bedCount, int capacity);
  long bedCount() const { return bedCount_; }
  int capacity() const { return capacity_; }
  // "WELL W-17 HAS 300 BED RECORDS, MORE THAN THE 250 THAT CAN BE READ".
  std::string message(std::string_view wellId) const override;

 private:
  long bedCount_;
  int capacity_;
};

// The run reaches past the last record of the bed file (a damaged pointer, or a file
// cut short): records past the end of a file are never beds. "Input past end of file".
class BedRunPastEnd : public BadBedRun {
 public:
  BedRunPastEnd(float first, float last, std::string bedFileName, long fileRecords);
  // "WELL W-17 HAS BED RECORDS 71 TO 80, BUT DEMO.BSF ENDS AT RECORD 74".
  std::string message(std::string_view wellId) const override;

 private:
  float first_;
  float last_;
  std::string bedFileName_;
  long fileRecords_;
};

// The run starts before the first bed record (a damaged pointer): records 1 to 5
// hold the map title and corners, and a record number below 1 is none. "Bad record
// number".
class BedRunBeforeBeds : public BadBedRun {
 public:
  BedRunBeforeBeds(float first, float last, std::string bedFileName);
  // "WELL W-17 HAS BED RECORDS .4 TO 3, BUT THE BEDS OF DEMO.BSF START AT RECORD 6".
  std::string message(std::string_view wellId) const override;

 private:
  float first_;
  float last_;
  std::string bedFileName_;
};

// A record number for a message: a whole number in full, anything else as the
// number-to-text conversion writes it.
std::string recordText(float record);

// Whether the index file of the data base of that name holds its header: the line to
// show when it does not (a file shorter than one record, such as the empty pair an
// interrupted start of a data base leaves), else nothing. The file must exist.
std::optional<std::string> missingHeader(std::string_view name);

class DataBase {
 public:
  DataBase(platform::FileChannels& files, int indexChannel = kInputIndexChannel, int bedChannel = kInputBedChannel);
  // Closes the pair if this object opened it and close() was not called since. Errors
  // are swallowed there; the write routines have reported theirs already.
  ~DataBase();
  DataBase(const DataBase&) = delete;
  DataBase& operator=(const DataBase&) = delete;

  // Opens name + ".NDX" and name + ".BSF" for records at any place; a missing file is
  // created empty. A name that cannot be a file name raises the standard error, and
  // then neither file is left open. A pair that may only be read is opened for reading
  // (see writable). The record images start as zeros.
  void openDataBase(std::string_view name);
  // Closes both files; the first error of the two closes is raised after both.
  void close();

  // The names of the two files, as opened.
  std::string indexFileName() const { return name_ + ".NDX"; }
  std::string bedFileName() const { return name_ + ".BSF"; }
  // False when either file may only be read: nothing may be written to the pair.
  bool writable();
  // The whole records each file holds; a part of a record at the end of a file cut
  // short is no record.
  long indexRecords();
  long bedRecords();
  // The record after the last one the bed file holds in whole or in part: where a
  // write lands on nothing the file holds.
  long bedRecordsTouched();

  // Holds the header as read against what the files hold: a WellCount beyond the
  // well records of the .NDX is cut to them (records past the end of a file are never
  // wells), and the lines that tell what the two disagree on are returned, e.g.
  // "DEMO.NDX HOLDS 12 WELL RECORDS, ITS HEADER SAYS 786432" and
  // "DEMO.BSF ENDS AT RECORD 70, ITS HEADER SAYS 74". A bed file that holds more records
  // than the header's LastBedRecord is no fault: the appends go after both (see
  // well_updates.h).
  std::vector<std::string> fitToFiles(DataBaseHeader& header);

  // Each write routine has its records in the files when it returns, so a failed
  // write (a full disk, standard error 61) is raised by the routine that made it, and
  // writes reach the files in the order of the calls.
  //
  // Index record 1 (the four numbers, 0.0 in bytes 17-28), bed record 1 (the title
  // cut or padded to 36) and bed records 2 to 5 (the corners in bytes 1-16).
  void writeHeader(const DataBaseHeader& header);
  DataBaseHeader readHeader();

  // Record numbers are rounded to the nearest whole number, half to even.
  void writeWell(float record, const WellRecord& well);
  WellRecord readWell(float record);

  // Beds 1 to count of the arrays as bed records firstRecord on; count 0 writes
  // nothing.
  void writeBeds(float firstRecord, int count, const BedArrays& beds);

  // Bed records first to last into beds 1 to count, as stored. Returns the count: 0
  // when first is not above 0 (no beds, or a deleted well) or last is below first.
  // A run that reaches past the end of the bed file raises BedRunPastEnd, one that
  // starts before the first bed record BedRunBeforeBeds, one longer than the arrays
  // BedRunTooLong, before anything is read.
  int readBedsPlain(float first, float last, BedArrays& beds);
  // Raises what readBedsPlain would raise for the run into arrays of that capacity.
  void checkBedRun(float first, float last, int capacity);

  // readBedsPlain, then the corrections the plots and the listing ask for: with
  // plungeFlag the depths along the hole become vertical depths, with elevationFlag
  // they become elevations below topElevation, and with the datum's hangFlag "Y" the
  // well is hung on the datum bed (topElevation shifted with it; datumShift tells by
  // how much, and is 0 when the well is not hung). A well left out by the hanging
  // gives count 0 with topElevation and datumShift unchanged; so does first not above 0.
  int readBeds(float first, float last, BedArrays& beds, bool plungeFlag, bool elevationFlag, float plunge,
               float& topElevation, float& datumShift, const DatumSettings& datum = {});

 private:
  platform::RecordFile& indexFile();
  platform::RecordFile& bedFile();

  platform::FileChannels& files_;
  int indexChannel_;
  int bedChannel_;
  std::string name_;
  bool opened_ = false;
  std::array<std::uint8_t, kIndexRecordLength> indexImage_{};
  std::array<std::uint8_t, kBedRecordLength> bedImage_{};
};

}  // namespace biolib
