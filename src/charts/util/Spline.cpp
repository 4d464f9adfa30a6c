/*
 * Smooths a sequence by treating x and y as two separate functions of the point's index. Each is
 * sampled from its own natural cubic spline at the same parameters, and the samples are paired
 * again into a polygon. The x values therefore need not be sorted.
 */
#include "charts/util/Spline.h"

#include <algorithm>

namespace dozu::charts {
namespace {

/// Solves M(j-1) + 4 M(j) + M(j+1) = 6 (v(j+1) - 2 v(j) + v(j-1)), with M = 0 at both ends, by elimination.
std::vector<double> secondDerivatives(const std::vector<double>& v)
{
    // Needs at least three values, which `interpolate` ensures. For 0, 1, 0 the only inner row is
    // 4 M = -12, so M is 0, -3, 0.
    const std::size_t last = v.size() - 1;
    std::vector<double> diagonal(v.size(), 4);
    std::vector<double> rightSide(v.size());
    for (std::size_t j = 1; j < last; ++j) {
        rightSide[j] = 6 * (v[j + 1] - 2 * v[j] + v[j - 1]);
        // The first inner row has nothing to eliminate, because M is 0 at the start.
        if (j > 1) {
            diagonal[j] -= 1 / diagonal[j - 1];
            rightSide[j] -= rightSide[j - 1] / diagonal[j - 1];
        }
    }
    std::vector<double> m(v.size());
    // Works backwards, since each value needs its right neighbour, beginning with the 0 at the
    // end.
    for (std::size_t j = last - 1; j > 0; --j)
        m[j] = (rightSide[j] - m[j + 1]) / diagonal[j];
    return m;
}

double splineAt(double t, const std::vector<double>& v, const std::vector<double>& m)
{
    // The last value has no segment of its own, so a `t` that reaches it is evaluated at the end
    // of the segment before. For 0, 1, 0 a `t` of 0.5 gives 0.6875.
    const std::size_t j = std::min(static_cast<std::size_t>(t), v.size() - 2);
    const double s = t - static_cast<double>(j);
    const double cubic = (m[j + 1] - m[j]) / 6;
    const double square = m[j] / 2;
    const double linear = v[j + 1] - v[j] - (2 * m[j] + m[j + 1]) / 6;
    return ((cubic * s + square) * s + linear) * s + v[j];
}

} // namespace

std::vector<double> interpolate(const std::vector<double>& values, int count)
{
    if (values.size() <= 2)
        return values;
    const std::vector<double> derivatives = secondDerivatives(values);
    const auto length = static_cast<double>(values.size() - 1);
    std::vector<double> samples;
    samples.reserve(count);
    for (int k = 0; k < count - 1; ++k)
        samples.push_back(splineAt(length * k / (count - 1), values, derivatives));
    // Added directly so that the curve ends exactly on the last value. It also keeps a count of 1
    // from dividing by zero, as the loop then does not run.
    samples.push_back(values.back());
    return samples;
}

QPolygonF bspline(const DataSequence& sequence, int count)
{
    // With fewer than three points `count` has no effect, and the curve is just those points.
    const auto samplesOf = [&](double (DataPoint::*coordinate)() const) {
        std::vector<double> values;
        for (const DataPoint& point : sequence.entries())
            values.push_back((point.*coordinate)());
        return interpolate(values, count);
    };
    const std::vector<double> xs = samplesOf(&DataPoint::x);
    const std::vector<double> ys = samplesOf(&DataPoint::y);
    QPolygonF curve;
    for (std::size_t k = 0; k < xs.size(); ++k)
        curve.emplace_back(xs[k], ys[k]);
    return curve;
}

} // namespace dozu::charts
