#pragma once
// Record bytes assembled by hand for the tests, apart from the library: numbers
// copied from the host's own little-endian representation, texts blank-padded.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "biolib/data_base.h"

namespace qvtest {

static_assert(std::endian::native == std::endian::little, "the fixtures copy host numbers as stored bytes");

class RecordBytes {
 public:
  RecordBytes& single(float v) { return raw(&v, 4); }
  RecordBytes& dbl(double v) { return raw(&v, 8); }
  RecordBytes& text(const std::string& t, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) bytes_.push_back(i < t.size() ? static_cast<std::uint8_t>(t[i]) : ' ');
    return *this;
  }
  RecordBytes& fill(std::size_t n, std::uint8_t b) {
    bytes_.insert(bytes_.end(), n, b);
    return *this;
  }
  RecordBytes& bytes(const std::vector<std::uint8_t>& b) {
    bytes_.insert(bytes_.end(), b.begin(), b.end());
    return *this;
  }
  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& get() const { return bytes_; }

 private:
  RecordBytes& raw(const void* p, std::size_t n) {
    auto* b = static_cast<const std::uint8_t*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
    return *this;
  }
  std::vector<std::uint8_t> bytes_;
};

// The 52 bytes of a well record, laid out field by field: the identifier padded to 12,
// top elevation, total depth, first and last bed record, latitude and longitude
// (doubles), bearing, plunge.
inline std::vector<std::uint8_t> wellRecordBytes(const biolib::WellRecord& w) {
  return RecordBytes()
      .text(w.wellId, 12)
      .single(w.topElevation)
      .single(w.totalDepth)
      .single(w.firstBedRecord)
      .single(w.lastBedRecord)
      .dbl(w.latitude)
      .dbl(w.longitude)
      .single(w.bearing)
      .single(w.plunge)
      .get();
}

// Bytes from..to (counted from 1, both included) of record k of a file of length-byte records.
inline std::vector<std::uint8_t> recordBytes(const std::vector<std::uint8_t>& file, int length, int record, int from,
                                             int to) {
  std::size_t at = static_cast<std::size_t>((record - 1) * length + from - 1);
  return {file.begin() + static_cast<std::ptrdiff_t>(at),
          file.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(to - from + 1))};
}

}  // namespace qvtest
