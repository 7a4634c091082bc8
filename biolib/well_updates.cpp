#include "biolib/well_updates.h"

#include <algorithm>
#include <cmath>

namespace biolib {

bool isDeleted(const WellRecord& well) { return std::signbit(well.firstBedRecord); }

void markDeleted(WellRecord& well) {
  well.firstBedRecord = -std::fabs(well.firstBedRecord);
  well.lastBedRecord = -std::fabs(well.lastBedRecord);
}

void markRecovered(WellRecord& well) {
  well.firstBedRecord = std::fabs(well.firstBedRecord);
  well.lastBedRecord = std::fabs(well.lastBedRecord);
}

namespace {

// The last bed record in use: the header's LastBedRecord, or the bed file's last
// record when it holds more (a header whose count is too low must not send a new run
// over the beds of another well, nor a damaged one over the title and corners).
float lastBedInUse(DataBase& db, const DataBaseHeader& header) {
  return std::fmax(header.lastBedRecord, static_cast<float>(db.bedRecordsTouched()));
}

// The wells the header counts, at most the well records the index file holds: a well
// appended after a header that counts more goes right after the last record, so no
// record of zeros is left between them to be taken for a well.
float wellsInUse(DataBase& db, const DataBaseHeader& header) {
  float held = static_cast<float>(std::max(db.indexRecords() - 1, 0L));
  return header.wellCount > held ? held : header.wellCount;
}

}  // namespace

void appendWell(DataBase& db, DataBaseHeader& header, const WellRecord& well) {
  DataBaseHeader next = header;
  next.wellCount = wellsInUse(db, header) + 1;
  db.writeWell(next.wellCount + 1, well);
  db.writeHeader(next);
  header = next;
}

WellRecord appendWellWithBeds(DataBase& db, DataBaseHeader& header, WellRecord well, const BedArrays& beds, int count) {
  DataBaseHeader next = header;
  const float last = lastBedInUse(db, header);
  well.firstBedRecord = last + 1;
  well.lastBedRecord = last + static_cast<float>(count);
  db.writeBeds(well.firstBedRecord, count, beds);
  next.lastBedRecord = well.lastBedRecord;
  appendWell(db, next, well);
  header = next;
  return well;
}

WellRecord rewriteWithNewRun(DataBase& db, DataBaseHeader& header, float record, WellRecord well, const BedArrays& beds,
                             int count) {
  DataBaseHeader next = header;
  const float last = lastBedInUse(db, header);
  well.firstBedRecord = last + 1;
  well.lastBedRecord = last + static_cast<float>(count);
  db.writeBeds(well.firstBedRecord, count, beds);
  db.writeWell(record, well);
  next.lastBedRecord = well.lastBedRecord;
  db.writeHeader(next);
  header = next;
  return well;
}

WellWritten writeWellBack(DataBase& db, DataBaseHeader& header, float record, WellRecord& well, int storedCount,
                          const BedArrays& beds, int count) {
  const bool withoutRun = well.firstBedRecord == 0 && !isDeleted(well);
  if (count <= storedCount) {
    db.writeBeds(well.firstBedRecord, count, beds);
    if (!(withoutRun && count == 0)) well.lastBedRecord = well.firstBedRecord + static_cast<float>(count) - 1;
    db.writeWell(record, well);
    db.writeHeader(header);
    return WellWritten::InPlace;
  }
  if (withoutRun) {
    well = rewriteWithNewRun(db, header, record, well, beds, count);
    return WellWritten::NewRun;
  }
  WellRecord old = well;
  well = appendWellWithBeds(db, header, well, beds, count);
  // Only now that the grown well is stored in full does its old record go.
  old.wellId.clear();
  markDeleted(old);
  db.writeWell(record, old);
  return WellWritten::Appended;
}

}  // namespace biolib
