#pragma once

// Medians of timings taken in pairs: runs of two things in turn, compared pair by pair.

#include <vector>

namespace bench {

double Median(std::vector<double> values);

// The median of a[i] / b[i]: each pair's ratio, so that a slow moment of the machine weighs on both sides
// of one pair and on no other.
double MedianRatio(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace bench
