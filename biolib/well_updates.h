#pragma once
// The changes that options make to a data base, each keeping the rules every reader
// relies on:
// - a well's beds are one contiguous run, never shared by two live wells;
// - the files only grow: a new run goes after LastBedRecord (after the bed file's last
//   record when it holds more), a new well after the last well record, and the header
//   is rewritten with the new counts;
// - a well is deleted by negating its two bed pointers and recovered by taking their
//   absolute values;
// - what an append writes lands in the order run, well record, header, so a write
//   that fails half way leaves a header that still describes what was there before.
// Each function updates the header it is given only once all its writes succeeded.

#include "biolib/data_base.h"

namespace biolib {

// A well is deleted when the sign of its FirstBedRecord is set. This holds for a well
// without beds too, whose pointers 0 and 0 are stored as -0.0 when it is deleted.
bool isDeleted(const WellRecord& well);
void markDeleted(WellRecord& well);
void markRecovered(WellRecord& well);

// Appends a well without a run of its own (bed pointers as given; 0 and 0 for a new
// well): the well as record WellCount + 2, then the header with WellCount + 1.
void appendWell(DataBase& db, DataBaseHeader& header, const WellRecord& well);

// Appends a well with beds 1 to count of the arrays: the run from LastBedRecord + 1,
// then the well as record WellCount + 2 pointing at that run, then the header with
// both counts raised. With count 0 the well's FirstBedRecord is one above its
// LastBedRecord. Returns the well as written.
WellRecord appendWellWithBeds(DataBase& db, DataBaseHeader& header, WellRecord well, const BedArrays& beds, int count);

// Writes the well's beds anew as a run from LastBedRecord + 1, rewrites the well in
// its record pointing at that run, then the header with the new LastBedRecord. The
// well's earlier run stays in the file, no longer referenced. Returns the well as
// written.
WellRecord rewriteWithNewRun(DataBase& db, DataBaseHeader& header, float record, WellRecord well, const BedArrays& beds,
                             int count);

// How writeWellBack stored a well.
enum class WellWritten {
  InPlace,   // in its record, its run rewritten from its first record
  NewRun,    // in its record, pointing at a new run (a well that had no run)
  Appended,  // as a new record WellCount + 1 with a new run; the old record deleted
};

// Writes back a well that was edited, read from its record with storedCount beds and
// now holding count. When it has not grown, its run and record are rewritten in place
// and the header as it is; a well without a run (pointers 0 and 0) that still has no
// beds keeps its pointers. A well without a run that gained beds gets a new run in its
// own record (as rewriteWithNewRun): there is no old run to give up, and a deleted copy
// of it would be a record without identifier and pointers -0. Any other well that has
// grown is appended with a new run (as appendWellWithBeds), and then its old record is
// marked deleted, with a blank identifier and the other fields as edited. The well is
// given back as written.
WellWritten writeWellBack(DataBase& db, DataBaseHeader& header, float record, WellRecord& well, int storedCount,
                          const BedArrays& beds, int count);

}  // namespace biolib
