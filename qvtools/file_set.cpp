#include "qvtools/file_set.h"

#include "platform/error.h"
#include "platform/file_ops.h"

namespace qvtools {

std::string indexFileName(const std::string& dataBaseName) { return dataBaseName + ".NDX"; }
std::string bedFileName(const std::string& dataBaseName) { return dataBaseName + ".BSF"; }

void FileSet::addDataBase(const std::string& name) {
  files_.push_back(indexFileName(name));
  files_.push_back(bedFileName(name));
}

void FileSet::addFile(const std::string& fileName) { files_.push_back(fileName); }

bool FileSet::holdsFile(const std::string& fileName) const {
  for (const auto& file : files_) {
    try {
      if (platform::sameFile(file, fileName)) return true;
    } catch (const platform::BasicError&) {
      // A name that cannot be a file name names none of the inputs; its use will
      // report it.
    }
  }
  return false;
}

bool FileSet::holdsDataBase(const std::string& name) const {
  return holdsFile(indexFileName(name)) || holdsFile(bedFileName(name));
}

}  // namespace qvtools
