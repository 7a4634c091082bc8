#pragma once
// The section well page: the wells of the current section edited one at a time on a
// text page, with hot keys. N and P step to the next and the previous well of the
// section, C changes the header or a bed, D deletes a bed, I inserts one, M shows the
// next ten beds, X leaves. A well is written back when the user steps to another well
// or leaves, and only when something was changed: in place when its beds did not grow,
// otherwise as a new well record with a new run, after which the section's entries for
// it point at the new record.

#include "qvamend/editor_state.h"

namespace qvamend {

// Runs the page from entry `entry` of the section (1 to section.wellCount) until the
// user leaves it with X; the text screen shows the last page then. It works on the
// data base open in state.dataBase with the header held in state.header, the bed
// identifier table and the bed arrays of the state, and the section's entries: the
// record of entry k is index record wellRecords[k - 1] + 1. A record that is deleted,
// is not in the index file, or has a run that cannot be read is shown and refused, as
// is every change on a data base that may only be read.
void editWellPage(EditorState& state, int entry);

}  // namespace qvamend
