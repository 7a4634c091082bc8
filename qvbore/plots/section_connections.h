#pragma once
// Which beds of neighbouring wells the special section view joins, so that a unit can
// be followed from well to well. The wells come in the order of the section, each with
// the x of its column and its beds from the top down as elevations.
//
// A bed is connectable when its bottom is not the end of the hole: a hole that stops
// inside a bed has not reached that bed's lower contact, so the bed is joined nowhere.
//
// Each identifier of the bed identifier table remembers the bed it is joined from next
// (a column's x and the bed's top and bottom), or nothing. A well that lacks the
// identifier clears it: the chain breaks there and starts again from that well's next
// neighbour that has it. Wells that are not drawn are never offered, so a join spans
// them.
//
// Lines, one pass over the wells for the whole table: a well is joined to the memory of
// each identifier at its first bed of that identifier from the top, when that bed is
// connectable (two lines, top to top and bottom to bottom). Then the well's beds of the
// identifier, in order, become its memory: each connectable one in turn, so that a
// repeated bed is joined onwards from its lowest connectable occurrence, while one that
// is not connectable clears it. The first well only starts the memories: each of its
// connectable beds, from the top down, becomes the memory of the first table entry of
// its identifier.
//
// Fills, one pass over the wells for each table entry: the first bed of the identifier
// in a well is joined to the first bed of it in the well before, by a quadrilateral
// between the two column centres over the two beds' tops and bottoms; the first bed of
// the identifier, when connectable, is what the next well is joined to. In the first
// well it is the first connectable bed of the identifier.

#include <optional>
#include <string>
#include <vector>

#include "qvcommon/bed_list.h"

namespace qvbore {

struct ConnectionBed {
  std::string id;  // 8 characters
  float top = 0;
  float bottom = 0;
};

struct ConnectionWell {
  float columnX = 0;  // inches, the x offset included
  float holeEnd = 0;  // elevation of the end of the hole, as the beds were worked out
  std::vector<ConnectionBed> beds;

  bool connectable(const ConnectionBed& bed) const { return bed.bottom != holeEnd; }
  // The first bed of the identifier from the top; nothing when the well lacks it.
  const ConnectionBed* firstBed(const std::string& id) const;
};

// One end of a join: the x of a column and the top and bottom of a bed there.
struct BedEnd {
  float x = 0;
  float top = 0;
  float bottom = 0;
};

// A bed of one well joined to the same bed of a later well, for a table entry.
struct BedJoin {
  std::size_t entry = 0;  // index into the bed identifier table
  BedEnd from;
  BedEnd to;
};

class LineConnections {
 public:
  explicit LineConnections(const qvcommon::BedIdTable& table);
  // The joins of this well to the wells before it, in table order; then the well is
  // remembered.
  std::vector<BedJoin> next(const ConnectionWell& well);

 private:
  const qvcommon::BedIdTable& table_;
  std::vector<std::optional<BedEnd>> memory_;
  bool first_ = true;
};

class FillConnections {
 public:
  FillConnections(const qvcommon::BedIdTable& table, std::size_t entry);
  // The join of this well to the well before it, if any; then the well is remembered.
  std::optional<BedJoin> next(const ConnectionWell& well);

 private:
  std::size_t entry_;
  std::string id_;
  std::optional<BedEnd> memory_;
  bool first_ = true;
};

}  // namespace qvbore
