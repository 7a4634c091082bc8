#pragma once
// How an option opens its data base: the pair open, its header read and held against
// the files, and for an option that changes the data base, a pair it may write.

#include <string>

#include "biolib/data_base.h"
#include "qvbore/shared_state.h"

namespace qvbore {

enum class Access { Read, Write };

// Opens the pair and reads its header into header, its WellCount cut to the well
// records the files hold. What the header claims beyond the files is shown, then
// "HIT ANY KEY TO CONTINUE" and a key. For Access::Write, a pair that may only be read
// (read-only media, no permission to write) is refused: "DATA BASE <name> IS
// READ-ONLY: THIS OPTION CANNOT CHANGE IT" and a key, the pair closed again, and false.
bool openForOption(SharedState& state, biolib::DataBase& db, const std::string& name, Access access,
                   biolib::DataBaseHeader& header);

// The pair opened again within an option that has told about it already: the header
// read and cut to the files without a word.
biolib::DataBaseHeader reopenForOption(biolib::DataBase& db, const std::string& name);

// Shows the lines, then "HIT ANY KEY TO CONTINUE", and waits for a key.
void tellAndWait(SharedState& state, const std::vector<std::string>& lines);

}  // namespace qvbore
