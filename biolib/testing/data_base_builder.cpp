/*
 * Turns wells described as data into a stored .NDX/.BSF pair and reads such a pair back whole.
 * Both writers open the pair on channels of their own and pass each well to one helper, which
 * takes the header by reference, so the counts left by one well place the next. The reader goes by
 * the stored header and follows each well's bed pointers. Comparison and printing of well records
 * stand in the namespace of the record type, where argument-dependent lookup finds them from a
 * test's assertions.
 */
#include "biolib/testing/data_base_builder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "biolib/well_updates.h"
#include "platform/dos_path.h"

namespace qvtest {
namespace {

// A run longer than this is taken for a broken pointer, not read.
constexpr double kLongestRun = 100000;

// The shortest text that reads back as the same number, -0 included.
template <class T>
std::string numberText(T value) {
  char text[32];
  // The shortest text of a double takes at most 24 characters, so the buffer always suffices.
  // to_chars writes no terminating null, hence the string made from a range.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

biolib::WellRecord recordOf(const Well& well) {
  biolib::WellRecord record;
  record.wellId = well.id;
  record.topElevation = well.topElevation;
  record.totalDepth = well.totalDepth;
  if (well.pointers) {
    record.firstBedRecord = well.pointers->first;
    record.lastBedRecord = well.pointers->second;
  }
  record.latitude = well.latitude;
  record.longitude = well.longitude;
  record.bearing = well.bearing;
  record.plunge = well.plunge;
  return record;
}

void append(biolib::DataBase& db, biolib::DataBaseHeader& header, const Well& well) {
  biolib::WellRecord record = recordOf(well);
  // Here the pointers are final before the record is written, so the deleted mark goes in first
  // and one write is enough.
  if (well.pointers || (well.beds.empty() && !well.emptyRun)) {
    if (well.deleted) biolib::markDeleted(record);
    biolib::appendWell(db, header, record);
    return;
  }
  int count = static_cast<int>(well.beds.size());
  // With emptyRun the count is 0, but the arrays still get one element.
  biolib::BedArrays beds(std::max(count, 1));
  for (std::size_t k = 0; k < well.beds.size(); ++k) {
    beds.bedIds[k] = well.beds[k].id;
    beds.bedTops[k] = well.beds[k].top;
    beds.bedBottoms[k] = well.beds[k].bottom;
    beds.bedValues[k] = well.beds[k].values;
  }
  record = biolib::appendWellWithBeds(db, header, record, beds, count);
  // The run's pointers are known only once the beds are appended, so the mark comes after and the
  // record is written again. Record 1 is the header, so the newest well is in record wellCount +
  // 1: the first well in record 2.
  if (well.deleted) {
    biolib::markDeleted(record);
    db.writeWell(header.wellCount + 1, record);
  }
}

}  // namespace

std::string trimmed(std::string text) {
  // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::ostream& operator<<(std::ostream& out, const Bed& bed) {
  out << "{\"" << bed.id << "\" " << numberText(bed.top) << " to " << numberText(bed.bottom) << ":";
  for (float v : bed.values) out << " " << numberText(v);
  return out << "}";
}

biolib::DataBaseHeader writeDataBase(const std::string& name, const DataBasePlan& plan) {
  // Must come before the open, which would take up an existing pair: new runs go after the last
  // record a bed file holds, so old beds would shift every pointer. Removing a file that is not
  // there is no error.
  for (const char* extension : {".NDX", ".BSF"}) std::filesystem::remove(platform::hostPath(name + extension));
  platform::FileChannels files;
  biolib::DataBase db(files);
  db.openDataBase(name);
  biolib::DataBaseHeader header;
  header.headerWord2 = plan.headerWord2;
  header.variableCount = plan.variableCount;
  header.title = plan.title;
  header.corners = plan.corners;
  db.writeHeader(header);
  for (const Well& well : plan.wells) append(db, header, well);
  db.close();
  return header;
}

biolib::DataBaseHeader appendWells(const std::string& name, const std::vector<Well>& wells) {
  platform::FileChannels files;
  biolib::DataBase db(files);
  db.openDataBase(name);
  biolib::DataBaseHeader header = db.readHeader();
  for (const Well& well : wells) append(db, header, well);
  db.close();
  return header;
}

std::vector<std::string> StoredDataBase::wellIds() const {
  std::vector<std::string> ids;
  for (const StoredWell& well : wells) ids.push_back(trimmed(well.record.wellId));
  return ids;
}

StoredDataBase readDataBase(const std::string& name) {
  platform::FileChannels files;
  biolib::DataBase db(files);
  db.openDataBase(name);
  StoredDataBase stored;
  stored.header = db.readHeader();
  // Two wells are in records 2 and 3, after the header in record 1.
  for (float record = 2; record <= stored.header.wellCount + 1; record += 1) {
    StoredWell well;
    well.record = db.readWell(record);
    double length = biolib::bedRunLength(well.record.firstBedRecord, well.record.lastBedRecord);
    // The lower bound gives a deleted or empty run an array of one; the upper one keeps a broken
    // pointer from asking for a huge allocation.
    biolib::BedArrays beds(static_cast<int>(std::clamp(length, 1.0, kLongestRun)));
    int count = 0;
    try {
      // When this throws, count stays 0, and the well is kept with its record and no beds.
      count = db.readBedsPlain(well.record.firstBedRecord, well.record.lastBedRecord, beds);
    } catch (const biolib::BedRunPastEnd&) {
      // Pointers stored as given, to records the bed file does not hold.
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k)
      well.beds.push_back({beds.bedIds[k], beds.bedTops[k], beds.bedBottoms[k], beds.bedValues[k]});
    stored.wells.push_back(std::move(well));
  }
  db.close();
  return stored;
}

}  // namespace qvtest

namespace biolib {

namespace {

// 0 and -0 compare equal with ==, so the sign bit is compared as well.
bool samePointer(float a, float b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

bool operator==(const WellRecord& a, const WellRecord& b) {
  return qvtest::trimmed(a.wellId) == qvtest::trimmed(b.wellId) && a.topElevation == b.topElevation &&
         a.totalDepth == b.totalDepth && samePointer(a.firstBedRecord, b.firstBedRecord) &&
         samePointer(a.lastBedRecord, b.lastBedRecord) && a.latitude == b.latitude && a.longitude == b.longitude &&
         a.bearing == b.bearing && a.plunge == b.plunge;
}

// A pointer of -0 prints as "-0", so a failed comparison shows the difference between a new well
// and a deleted one without beds.
std::ostream& operator<<(std::ostream& out, const WellRecord& well) {
  using qvtest::numberText;
  return out << "{\"" << well.wellId << "\" top " << numberText(well.topElevation) << " depth "
             << numberText(well.totalDepth) << " beds " << numberText(well.firstBedRecord) << " to "
             << numberText(well.lastBedRecord) << " at " << numberText(well.latitude) << ", "
             << numberText(well.longitude) << " bearing " << numberText(well.bearing) << " plunge "
             << numberText(well.plunge) << "}";
}

}  // namespace biolib
