#include "biolib/well_updates.h"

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

void appendWell(DataBase& db, DataBaseHeader& header, const WellRecord& well) {
  DataBaseHeader next = header;
  next.wellCount = header.wellCount + 1;
  db.writeWell(next.wellCount + 1, well);
  db.writeHeader(next);
  header = next;
}

WellRecord appendWellWithBeds(DataBase& db, DataBaseHeader& header, WellRecord well, const BedArrays& beds, int count) {
  DataBaseHeader next = header;
  well.firstBedRecord = header.lastBedRecord + 1;
  well.lastBedRecord = header.lastBedRecord + static_cast<float>(count);
  db.writeBeds(well.firstBedRecord, count, beds);
  next.lastBedRecord = well.lastBedRecord;
  appendWell(db, next, well);
  header = next;
  return well;
}

WellRecord rewriteWithNewRun(DataBase& db, DataBaseHeader& header, float record, WellRecord well, const BedArrays& beds,
                             int count) {
  DataBaseHeader next = header;
  well.firstBedRecord = header.lastBedRecord + 1;
  well.lastBedRecord = header.lastBedRecord + static_cast<float>(count);
  db.writeBeds(well.firstBedRecord, count, beds);
  db.writeWell(record, well);
  next.lastBedRecord = well.lastBedRecord;
  db.writeHeader(next);
  header = next;
  return well;
}

bool writeWellBack(DataBase& db, DataBaseHeader& header, float record, WellRecord& well, int storedCount,
                   const BedArrays& beds, int count) {
  if (count <= storedCount) {
    db.writeBeds(well.firstBedRecord, count, beds);
    well.lastBedRecord = well.firstBedRecord + static_cast<float>(count) - 1;
    db.writeWell(record, well);
    db.writeHeader(header);
    return false;
  }
  WellRecord old = well;
  well = appendWellWithBeds(db, header, well, beds, count);
  // Only now that the grown well is stored in full does its old record go.
  old.wellId.clear();
  markDeleted(old);
  db.writeWell(record, old);
  return true;
}

}  // namespace biolib
