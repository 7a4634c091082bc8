#include "borelib/curves.h"

#include <algorithm>
#include <cmath>

namespace borelib {

int chordLengths(std::vector<float>& x, std::vector<float>& y, std::vector<float>& d) {
  std::size_t n = std::min(x.size(), y.size());
  x.resize(n);
  y.resize(n);
  d.assign(n, 0.0f);
  for (std::size_t i = 1; i < x.size();) {
    float dx = x[i] - x[i - 1], dy = y[i] - y[i - 1];
    if (dx == 0 && dy == 0) {
      x.erase(x.begin() + static_cast<long>(i));
      y.erase(y.begin() + static_cast<long>(i));
      d.pop_back();
      continue;
    }
    d[i] = d[i - 1] + std::sqrt(dx * dx + dy * dy);
    ++i;
  }
  int count = static_cast<int>(x.size());
  if (count == 0) return 0;
  int m = count * (5000 / count);
  if (m > 5 * count) m = 5 * count;
  if (m > 5000) m = 5000;
  return m;
}

void splineCoefficients(std::vector<float>& v, std::span<const float> t, int m) {
  int n = static_cast<int>(std::min(v.size(), t.size()));
  if (n == 0 || m <= 0) return;
  // Arrays from 1, as the construction is written: f values, s slopes, h interval
  // lengths (h[1] first holds a left-end term), q the diagonal and divided differences.
  std::vector<float> f(static_cast<std::size_t>(n) + 1), s(f.size()), h(f.size()), q(f.size());
  std::vector<float> second(f.size()), third(f.size());
  for (int i = 1; i <= n; ++i) f[i] = v[static_cast<std::size_t>(i - 1)];
  for (int i = 2; i <= n; ++i) {
    h[i] = t[static_cast<std::size_t>(i - 1)] - t[static_cast<std::size_t>(i - 2)];
    q[i] = (f[i] - f[i - 1]) / h[i];
  }
  if (n == 2) {
    s[1] = s[2] = q[2];
  } else if (n >= 3) {
    // Not-a-knot at the start: the third derivative is continuous across t[2].
    q[1] = h[3];
    h[1] = h[2] + h[3];
    s[1] = ((h[2] + 2 * h[1]) * q[2] * h[3] + h[2] * h[2] * q[3]) / h[1];
    // Forward elimination of the tridiagonal system for the slopes.
    for (int i = 2; i <= n - 1; ++i) {
      float g = -h[i + 1] / q[i - 1];
      s[i] = g * s[i - 1] + 3 * (h[i] * q[i + 1] + h[i + 1] * q[i]);
      q[i] = g * h[i - 1] + 2 * (h[i] + h[i + 1]);
    }
    // Not-a-knot at the end; with three points the two conditions meet in a parabola.
    float g;
    if (n == 3) {
      s[n] = 2 * q[n];
      q[n] = 1;
      g = -1 / q[n - 1];
    } else {
      g = h[n - 1] + h[n];
      s[n] = ((h[n] + 2 * g) * q[n] * h[n - 1] + h[n] * h[n] * (f[n - 1] - f[n - 2]) / h[n - 1]) / g;
      g = -g / q[n - 1];
      q[n] = h[n - 1];
    }
    q[n] = g * h[n - 1] + q[n];
    s[n] = (g * s[n - 1] + s[n]) / q[n];
    for (int j = n - 1; j >= 1; --j) s[j] = (s[j] - h[j] * s[j + 1]) / q[j];
  }
  // Second and third derivatives at the start of each interval.
  for (int i = 2; i <= n; ++i) {
    float dtau = h[i];
    float divided = (f[i] - f[i - 1]) / dtau;
    float d3 = s[i - 1] + s[i] - 2 * divided;
    second[i - 1] = 2 * (divided - s[i - 1] - d3) / dtau;
    third[i - 1] = (d3 / dtau) * (6 / dtau);
  }
  std::vector<float> work(static_cast<std::size_t>(m));
  float last = t[static_cast<std::size_t>(n - 1)];
  float step = m > 1 ? last / static_cast<float>(m - 1) : 0.0f;
  float u = 0;
  int j = 1;
  for (int k = 0; k < m; ++k) {
    while (j < n && t[static_cast<std::size_t>(j)] < u) ++j;
    float dh = u - t[static_cast<std::size_t>(j - 1)];
    work[static_cast<std::size_t>(k)] = f[j] + dh * (s[j] + dh * (second[j] + dh * third[j] / 3) / 2);
    u = u + step;
  }
  v = std::move(work);
}

}  // namespace borelib
