/*
 * Turns wells offered one at a time into joins between beds that share an identifier. Both classes
 * work alike: the first call only fills the memory and returns no join, while a later call builds
 * its joins from the memory before replacing it. One object therefore serves a single pass over
 * the wells.
 */
#include "qvbore/plots/section_connections.h"

namespace qvbore {
namespace {

BedEnd endAt(const ConnectionWell& well, const ConnectionBed& bed) { return {well.columnX, bed.top, bed.bottom}; }

}  // namespace

const ConnectionBed* ConnectionWell::firstBed(const std::string& id) const {
  for (const auto& bed : beds) {
    if (bed.id == id) return &bed;
  }
  return nullptr;
}

// The table is held by reference and memory_ is matched to it by position, so the table must
// outlive this object and keep its entries in place.
LineConnections::LineConnections(const qvcommon::BedIdTable& table) : table_(table), memory_(table.entries.size()) {}

std::vector<BedJoin> LineConnections::next(const ConnectionWell& well) {
  const auto& entries = table_.entries;
  std::vector<BedJoin> joins;
  if (first_) {
    first_ = false;
    for (const auto& bed : well.beds) {
      if (!well.connectable(bed)) continue;
      // Only the first entry of a repeated identifier is filled here; the loop for later wells
      // fills each of them.
      for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].id == bed.id) {
          memory_[k] = endAt(well, bed);
          break;
        }
      }
    }
    return joins;
  }
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const ConnectionBed* bed = memory_[k] ? well.firstBed(entries[k].id) : nullptr;
    if (bed && well.connectable(*bed)) joins.push_back({k, *memory_[k], endAt(well, *bed)});
  }
  for (std::size_t k = 0; k < entries.size(); ++k) {
    memory_[k].reset();
    for (const auto& bed : well.beds) {
      if (bed.id != entries[k].id) continue;
      if (well.connectable(bed))
        memory_[k] = endAt(well, bed);
      else
        memory_[k].reset();
    }
  }
  return joins;
}

// An entry past the end of the table throws std::out_of_range.
FillConnections::FillConnections(const qvcommon::BedIdTable& table, std::size_t entry)
    : entry_(entry), id_(table.entries.at(entry).id) {}

std::optional<BedJoin> FillConnections::next(const ConnectionWell& well) {
  if (first_) {
    first_ = false;
    for (const auto& bed : well.beds) {
      if (bed.id == id_ && well.connectable(bed)) {
        memory_ = endAt(well, bed);
        break;
      }
    }
    return std::nullopt;
  }
  std::optional<BedJoin> join;
  const ConnectionBed* bed = well.firstBed(id_);
  if (memory_ && bed && well.connectable(*bed)) join = BedJoin{entry_, *memory_, endAt(well, *bed)};
  if (bed && well.connectable(*bed))
    memory_ = endAt(well, *bed);
  else
    memory_.reset();
  return join;
}

}  // namespace qvbore
