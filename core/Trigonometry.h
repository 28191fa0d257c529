#pragma once
// The tangent of half an angle given in degrees, as a bend's setback needs it, computed from
// + - * / alone in the held 80-bit arithmetic, so that every platform gives the same bits: the
// C library's tanl differs between libraries in its last bits, and so would the results.
namespace gibomer {

// tan(φ/2) for φ in degrees, within one unit in the last place of the true value (in practice
// the value nearest to it). φ = 180° (and every 180° + k·360°) has no tangent: the division
// by zero error.
long double TanOfHalfDegrees(long double degrees);

} // namespace gibomer
