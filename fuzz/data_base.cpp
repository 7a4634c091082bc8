// A data base pair, .NDX and .BSF, opened and read as the programs read it: the
// header, every well record, and the bed run of each well as the main program reads
// it (plunge and elevation corrected, then hung on a datum bed of its own) and as the
// utility reads it (as stored, into its larger arrays). The input is the length of
// the .NDX (two bytes, lowest first), its bytes, then the bytes of the .BSF.
//
// The header is held against what the files hold, as the programs hold it on opening;
// a bed run that cannot be read is refused naming what is wrong with it, which the
// options report for the well. Nothing else may come out of the reading.
#include <algorithm>

#include "biolib/data_base.h"
#include "fuzz/support.h"

namespace {

// A run the arrays cannot hold, one past the end of the bed file or before its first
// bed: what the options report for the well.
template <class Read>
void readRun(Read read) {
  try {
    read();
  } catch (const biolib::BadBedRun&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::string_view bytes = fuzz::asText(data + 2, size - 2);
  std::size_t indexSize = std::min<std::size_t>(data[0] | (data[1] << 8), bytes.size());
  fuzz::writeFile("FUZZ.NDX", bytes.substr(0, indexSize));
  fuzz::writeFile("FUZZ.BSF", bytes.substr(indexSize));

  platform::FileChannels files;
  biolib::DataBase db(files);
  db.openDataBase("FUZZ");
  biolib::DataBaseHeader header = db.readHeader();
  db.fitToFiles(header);
  const long wells = header.wellCount >= 1 ? static_cast<long>(header.wellCount) : 0;

  biolib::BedArrays mainBeds(biolib::kMainBedCapacity), utilityBeds(biolib::kUtilityBedCapacity);
  for (long i = 1; i <= wells; ++i) {
    biolib::WellRecord well = db.readWell(static_cast<float>(i + 1));
    readRun([&] {
      float top = well.topElevation, shift = 0;
      int count = db.readBeds(well.firstBedRecord, well.lastBedRecord, mainBeds, true, true, well.plunge, top, shift);
      if (count == 0) return;
      // Hung on its own first bed, and on the pair of its first two.
      biolib::DatumSettings datum{"Y", mainBeds.bedIds[0], "", 100};
      top = well.topElevation;
      db.readBeds(well.firstBedRecord, well.lastBedRecord, mainBeds, true, false, well.plunge, top, shift, datum);
      if (count > 1) datum.datumBed2 = mainBeds.bedIds[1];
      db.readBeds(well.firstBedRecord, well.lastBedRecord, mainBeds, false, true, well.plunge, top, shift, datum);
    });
    readRun([&] { db.readBedsPlain(well.firstBedRecord, well.lastBedRecord, utilityBeds); });
  }
  db.close();
  return 0;
}
