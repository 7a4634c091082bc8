#pragma once
// The projection parameter file of the plots and the map extent it gives.

#include <array>

#include "projlib/map_extent.h"
#include "projlib/projection_file.h"
#include "qvbore/shared_state.h"

namespace qvbore {

// Lists the *.PRJ files, asks for the name (the data base name + ".PRJ" by default),
// opens and reads it, and asks again until a file opens and reads; then SetupCode is 0.
void loadProjectionFile(SharedState& state);

// Opens ProjectionFileName on channel 5 under its handler ("AN ERROR HAS OCCURRED
// OPENING PROJECTION PARAMETERS FILE", "RETURNING TO ALLOW RE-ENTRY.") and reads it into
// the projection code, parameters and centre longitude. ErrorFlag is 0 only when it was
// read; a file the reader refused has had its reason shown.
using projlib::ProjectionFileResult;
ProjectionFileResult openProjectionFile(SharedState& state);

// Projected corners in feet: x [0] and y [1] of each row of the corner array.
using CornerFeet = projlib::CornerPoints;
// Minimum (row 0) and maximum (row 1) of x [0] and y [1], feet.
using MapExtent = projlib::MapExtent;

// Puts the central meridian at the lowest and highest corner latitude into rows 5 and
// 6 of the corners, projects all six into feet and sets the extent: the four corners,
// widened in y by the central-meridian points that lie within the corners' x range
// (a conic's northern and southern edges bulge there). A projection error is shown,
// then "Hit any key to continue." and a key; the extent is left alone and ErrorFlag
// tells the caller.
void computeMapExtent(SharedState& state, std::array<LatLon, 6>& corners, CornerFeet& cornerFeet, MapExtent& extent);

}  // namespace qvbore
