#pragma once
// Powers of ten for applying a decimal exponent, each the extended value nearest to it
// (exact up to 10^27). A decimal exponent k is applied as 10^(k mod 32), then
// 10^(32·((k div 32) mod 16)), then 10^(512·(k div 512)).
#include <array>

namespace gibomer {

extern const std::array<long double, 32> PowersOfTenUnits;       // 10^n, n = 0..31
extern const std::array<long double, 16> PowersOfTenThirtyTwos;  // 10^(32·j), j = 0..15
extern const std::array<long double, 10> PowersOfTenFiveTwelves; // 10^(512·m), m = 0..9

} // namespace gibomer
