#pragma once
// The thirteen calculations of the two calculating pages, each as its button does it:
// the field texts go in through readers, the core operation runs, and the result is
// rendered as the text the result caption would show. Shared by the fuzz targets and the
// core tests, so that all of them drive the core exactly the same way.
#include "BendAllowance.h"
#include "CalcErrors.h"
#include "FlatPatterns.h"
#include "NumberReader.h"
#include "NumberText.h"
#include "StockWeights.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gibomer::harness {

enum class Calculation {
    Sheet,     // weight page: "Лист"
    Bar,       // "Пруток"
    HexBar,    // "Шестигранник"
    Pipe,      // "Труба"
    Arc,       // development page: "Расчет дуги" on its own
    OneBend,   // "1 Гиб"
    Channel,   // "2 Гиба", the first
    Offset,    // "2 Гиба", the second
    ThreeBend, // "3 Гиба"
    Hat,       // "4 Гиба"
    Box1,      // "Короб 1"
    Box2,      // "Короб 2"
    Ring,      // "Кольцо"
};

struct CalculationInfo {
    std::string_view name;
    // The fields in the order the calculation reads them; the developments start with R
    // and S of the bend step.
    std::vector<std::string_view> fields;
};

// One row per calculation, in the order of the enumeration.
inline const auto& Calculations()
{
    static const auto table = std::to_array<CalculationInfo>({
        {"Sheet", {"T", "W", "L", "rho", "N"}},
        {"Bar", {"L", "D", "rho", "N"}},
        {"HexBar", {"S", "L", "rho", "N"}},
        {"Pipe", {"L", "D", "d", "rho", "N"}},
        {"Arc", {"R", "S"}},
        {"OneBend", {"R", "S", "L", "L1"}},
        {"Channel", {"R", "S", "L1", "H"}},
        {"Offset", {"R", "S", "L", "L1", "H"}},
        {"ThreeBend", {"R", "S", "L", "L1", "H", "H1"}},
        {"Hat", {"R", "S", "L", "L1", "H"}},
        {"Box1", {"R", "S", "L", "L1"}},
        {"Box2", {"R", "S", "L", "L1", "L2"}},
        {"Ring", {"R", "S", "D", "second"}},
    });
    return table;
}

inline const CalculationInfo& Info(Calculation calculation)
{
    return Calculations()[static_cast<std::size_t>(calculation)];
}

// Runs the calculation on one reader per field (in reading order) and returns its value,
// before it is rendered. Any error of the core travels out unchanged, as it does out of a
// button handler.
inline long double CalculateValue(Calculation calculation, const std::vector<NumberReader>& in,
                                  const MessageDisplay& show)
{
    if (in.size() != Info(calculation).fields.size())
        throw std::logic_error("wrong number of fields for the calculation");
    long double result = 0;
    switch (calculation) {
    case Calculation::Sheet:
        result = SheetWeight(in[0], in[1], in[2], in[3], in[4]);
        break;
    case Calculation::Bar:
        result = BarWeight(in[0], in[1], in[2], in[3]);
        break;
    case Calculation::HexBar:
        result = HexBarWeight(in[0], in[1], in[2], in[3]);
        break;
    case Calculation::Pipe:
        result = PipeWeight(in[0], in[1], in[2], in[3], in[4]);
        break;
    case Calculation::Arc:
        result = BendStep(BendFields{in[0], in[1], show}).arc;
        break;
    case Calculation::OneBend:
        result = OneBendLength(BendFields{in[0], in[1], show}, in[2], in[3]);
        break;
    case Calculation::Channel:
        result = ChannelLength(BendFields{in[0], in[1], show}, in[2], in[3]);
        break;
    case Calculation::Offset:
        result = OffsetLength(BendFields{in[0], in[1], show}, in[2], in[3], in[4]);
        break;
    case Calculation::ThreeBend:
        result = ThreeBendLength(BendFields{in[0], in[1], show}, in[2], in[3], in[4], in[5]);
        break;
    case Calculation::Hat:
        result = HatLength(BendFields{in[0], in[1], show}, in[2], in[3], in[4]);
        break;
    case Calculation::Box1:
        result = Box1Length(BendFields{in[0], in[1], show}, in[2], in[3]);
        break;
    case Calculation::Box2:
        result = Box2Length(BendFields{in[0], in[1], show}, in[2], in[3], in[4]);
        break;
    case Calculation::Ring:
        result = RingLength(BendFields{in[0], in[1], show}, in[2], in[3]);
        break;
    }
    return result;
}

// One reader per field text, each reading its text as the buttons read a field.
inline std::vector<NumberReader> TextReaders(const std::vector<std::string>& texts, char32_t separator)
{
    std::vector<NumberReader> readers;
    readers.reserve(texts.size());
    for (const std::string& text : texts)
        readers.push_back(TextReader(text, separator));
    return readers;
}

// The calculation on field texts, with the value rendered as the result caption shows it.
inline std::string RunCalculation(Calculation calculation, const std::vector<std::string>& texts,
                                  const MessageDisplay& show, char32_t separator)
{
    return NumberToText(CalculateValue(calculation, TextReaders(texts, separator), show), separator);
}

} // namespace gibomer::harness
