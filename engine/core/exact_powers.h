// Powers of ten that a double holds exactly, and scaling by them: a product
// or quotient of two exact operands is rounded once, so a value scaled this
// way is the correctly rounded result.
#pragma once

namespace korvex {

inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kLargestExactPowerOfTen = 22;

// value x 10^power in a single rounding; false when 10^|power| is not exact.
inline bool scaleByPowerOfTen(double value, int power, double& scaled) {
    if (power >= 0 && power <= kLargestExactPowerOfTen) {
        scaled = value * kExactPowersOfTen[power];
        return true;
    }
    if (power < 0 && -power <= kLargestExactPowerOfTen) {
        scaled = value / kExactPowersOfTen[-power];
        return true;
    }
    return false;
}

}  // namespace korvex
