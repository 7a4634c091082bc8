#pragma once
// The files an option reads, which the files it writes must never be: an output data
// base or text file that names one of them is refused before anything is created or
// deleted. Names are compared as files (case of names, links and "." and ".."
// resolved), not as texts.

#include <string>
#include <vector>

namespace qvtools {

class FileSet {
 public:
  // Both files of the data base: name + ".NDX" and name + ".BSF".
  void addDataBase(const std::string& name);
  void addFile(const std::string& fileName);

  bool holdsFile(const std::string& fileName) const;
  // Either file of the data base.
  bool holdsDataBase(const std::string& name) const;

 private:
  std::vector<std::string> files_;
};

std::string indexFileName(const std::string& dataBaseName);
std::string bedFileName(const std::string& dataBaseName);

}  // namespace qvtools
