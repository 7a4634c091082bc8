/*
 * Creates the output pair and writes to it while keeping a copy of its header in memory.
 * createOutputDataBase drives the steps of OutputCreation in a fixed order: refuse an input's
 * name, test for existing files, confirm, delete, open. A step that fails has already shown its
 * error, so the loop only asks for the name again. Once the pair is open, appendOutputWell relies
 * on header_ for the place of the next well and its beds.
 */
#include "qvtools/output_data_base.h"

#include "biolib/well_updates.h"
#include "platform/error.h"
#include "platform/file_ops.h"
#include "qvtools/dialogue.h"

namespace qvtools {

void OutputDataBase::writeOutputHeader(const biolib::DataBaseHeader& header) {
  db_.writeHeader(header);
  // Copied only after the write has succeeded, so header() does not run ahead of the file.
  header_ = header;
}

void OutputDataBase::writeOutputWell(float record, const biolib::WellRecord& well) { db_.writeWell(record, well); }

void OutputDataBase::writeOutputBeds(float firstRecord, int count, const biolib::BedArrays& beds) {
  db_.writeBeds(firstRecord, count, beds);
}

void OutputDataBase::appendOutputWell(const biolib::WellRecord& well, const biolib::BedArrays& beds, int count) {
  biolib::appendWellWithBeds(db_, header_, well, beds, count);
}

// The steps of creating the output, each of which may send the user back to the name.
class OutputCreation {
 public:
  OutputCreation(UtilityState& state, OutputDataBase& output) : state_(state), output_(output) {}

  // Failed means the error has been shown and a key awaited; the caller has nothing left to
  // report.
  enum class Existence { Free, Exists, Failed };

  // The name is free when neither file of the pair exists. Any other failure of the
  // test than "file not found" is shown with its number.
  Existence test(const std::string& name) {
    try {
      // One file alone is enough to count as existing: a leftover NEW.BSF without NEW.NDX still
      // leads to the question before it is deleted.
      bool exists = platform::fileExists(indexFileName(name)) || platform::fileExists(bedFileName(name));
      return exists ? Existence::Exists : Existence::Free;
    } catch (const platform::BasicError& e) {
      if (e.number() == platform::err::FileNotFound) return Existence::Free;
      failed(e.number());
      return Existence::Failed;
    }
  }

  bool confirmReplacement(const std::string& name) {
    auto& pc = state_.pc;
    for (int i = 0; i < 3; ++i) pc.speaker.beep();
    pc.screen.line("A DATA BASE WITH THE NAME OF " + name + " ALREADY EXISTS");
    pc.screen.line("IF YOU RESPOND Y TO THE QUESTION THAT FOLLOWS, YOU WILL ");
    pc.screen.line("LOSE ALL DATA STORED IN THE DATA BASE.  SO BE CAREFUL!!!!");
    pc.screen.lineEnd();
    return askYesNo(state_, "DO YOU WANT TO CONTINUE(Y/N)? ") == "Y";
  }

  // Deletes whichever files of the pair exist.
  bool remove(const std::string& name) {
    try {
      for (const std::string& file : {indexFileName(name), bedFileName(name)}) {
        // Tested one by one, since an existing data base may consist of a single file and the
        // absent one must not be passed to killFile.
        if (platform::fileExists(file)) platform::killFile(file);
      }
      return true;
    } catch (const platform::BasicError& e) {
      failed(e.number());
      return false;
    }
  }

  // Opens the new pair, empty, and makes it a data base of no wells at once.
  bool open(const std::string& name) {
    try {
      // Only the open is retried with another name. An error while the header is written below is
      // not caught here and goes up to the option.
      output_.db_.openDataBase(name);
    } catch (const platform::BasicError& e) {
      failed(e.number());
      return false;
    }
    biolib::DataBaseHeader empty;
    empty.headerWord2 = 5;
    // The title is blank filled to its full width.
    empty.title = std::string(biolib::kTitleWidth, ' ');
    output_.writeOutputHeader(empty);
    // Set last, so name() stays empty until the pair is open and has its header.
    output_.name_ = name;
    return true;
  }

 private:
  void failed(int errorNumber) {
    showErrorNumber(state_, errorNumber);
    state_.pc.screen.line("HIT ANY KEY TO RETRY");
    state_.pc.keyboard.wait();
  }

  UtilityState& state_;
  OutputDataBase& output_;
};

CreateStatus createOutputDataBase(UtilityState& state, OutputDataBase& output, const FileSet& inputs) {
  OutputCreation creation(state, output);
  for (;;) {
    std::string name = ask(state, "ENTER OUTPUT DATA BASE NAME:");
    if (name.empty()) return CreateStatus::Cancelled;
    // This must precede the existence test: an input's files do exist, and a Y to the question
    // would delete them.
    if (inputs.holdsDataBase(name)) {
      reportAndRetry(state, {"DATA BASE " + name + " IS AN INPUT OF THIS OPTION AND CANNOT BE ITS OUTPUT"});
      continue;
    }
    OutputCreation::Existence existence = creation.test(name);
    if (existence == OutputCreation::Existence::Failed) continue;
    if (existence == OutputCreation::Existence::Exists) {
      // Declining ends the option, while a failed deletion goes back to the name.
      if (!creation.confirmReplacement(name)) return CreateStatus::Cancelled;
      if (!creation.remove(name)) continue;
    }
    if (creation.open(name)) return CreateStatus::Created;
  }
}

}  // namespace qvtools
