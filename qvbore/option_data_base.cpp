#include "qvbore/option_data_base.h"

namespace qvbore {

void tellAndWait(SharedState& state, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) state.pc.screen.line(line);
  state.pc.screen.line("HIT ANY KEY TO CONTINUE");
  state.pc.keyboard.wait();
}

bool openForOption(SharedState& state, biolib::DataBase& db, const std::string& name, Access access,
                   biolib::DataBaseHeader& header) {
  db.openDataBase(name);
  if (access == Access::Write && !db.writable()) {
    db.close();
    tellAndWait(state, {"DATA BASE " + name + " IS READ-ONLY: THIS OPTION CANNOT CHANGE IT"});
    return false;
  }
  header = db.readHeader();
  std::vector<std::string> findings = db.fitToFiles(header);
  if (!findings.empty()) tellAndWait(state, findings);
  return true;
}

biolib::DataBaseHeader reopenForOption(biolib::DataBase& db, const std::string& name) {
  db.openDataBase(name);
  biolib::DataBaseHeader header = db.readHeader();
  db.fitToFiles(header);
  return header;
}

}  // namespace qvbore
