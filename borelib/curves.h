#pragma once
// Smoothing of a digitized line by a parametric cubic spline: chordLengths prepares
// the points and the output count, then splineCoefficients is run once for x and once
// for y over the chord lengths, leaving m points evenly spaced along the line.

#include <span>
#include <vector>

namespace borelib {

// d[i] := the length of the polyline from point 0 to point i. A point that repeats
// the one before it is removed from x and y. Returns the number of output points:
// five per input point up to 1000 points, beyond that the largest multiple of the
// count not above 5000 (0 for no points).
int chordLengths(std::vector<float>& x, std::vector<float>& y, std::vector<float>& d);

// Replaces v by m values of the cubic spline through (t[i], v[i]) with not-a-knot end
// conditions, taken at m equally spaced parameters from 0 to the last t. Three points
// give the parabola through them, two the straight line, one a constant.
void splineCoefficients(std::vector<float>& v, std::span<const float> t, int m);

}  // namespace borelib
