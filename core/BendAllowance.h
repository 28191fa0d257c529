#pragma once
// The developed length of one 90° bend: K from the neutral-layer table by R/S, then
// arc = (S × K + R) × 1.57.
#include "NumberReader.h"

#include <array>
#include <functional>
#include <string_view>

namespace gibomer {

// Shows a text and returns when the user has dismissed it.
using MessageDisplay = std::function<void(std::string_view)>;

inline constexpr std::string_view RatioWarning = "И чё - такое бывает???      :)";
inline constexpr std::string_view NegativeArcWarning = "Отрицательный результат! ";

struct NeutralLayerRow {
    long double lower; // inclusive; decimal bounds as the nearest extended value
    long double upper; // inclusive; the last row has none (infinity)
    double k;
};

extern const std::array<NeutralLayerRow, 20> NeutralLayerTable;

double NeutralLayerFactor(double ratio);
double BendArc(double r, double s, double k);
double BendStep(double r, double s, const MessageDisplay& show);

// The bend panel's inputs: R and S, read in that order, and where warnings go.
struct BendFields {
    NumberReader radius;
    NumberReader thickness;
    MessageDisplay show;
};

struct BendOutcome {
    double r;
    double s;
    double arc;
};

// Reads R, then S (each held as a double), then runs the bend step.
BendOutcome BendStep(const BendFields& bend);

} // namespace gibomer
