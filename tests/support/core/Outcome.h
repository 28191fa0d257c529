#pragma once
// How a click ends: the calculation run as its button runs it, its result or the message
// box that stopped it sorted into one of five endings.
#include "CalcErrors.h"
#include "support/core/Calculations.h"
#include "NumberReader.h"
#include "NumberText.h"

#include <string>
#include <vector>

namespace gibomer::harness {

// How a click ends: the result text, or one of the four calculation errors.
enum class Outcome { Result, Conversion, DivisionByZero, InvalidOperation, Overflow };

inline const char* OutcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Result:
        return "result";
    case Outcome::Conversion:
        return "conversion error";
    case Outcome::DivisionByZero:
        return "division-by-zero error";
    case Outcome::InvalidOperation:
        return "invalid-operation error";
    case Outcome::Overflow:
        return "overflow error";
    }
    return "?";
}

struct Ending {
    Outcome outcome = Outcome::Result;
    long double value = 0; // the result's value, before rendering
    std::string text;      // the result text, or the error's message
};

// Runs the calculation and sorts how it ends. The four calculation errors end it as the
// message box would; anything else thrown travels out unchanged.
inline Ending RunToEnd(Calculation calculation, const std::vector<NumberReader>& in, const MessageDisplay& show,
                       char32_t separator)
{
    Ending end;
    try {
        end.value = CalculateValue(calculation, in, show);
        end.text = NumberToText(end.value, separator);
    } catch (const ConversionError& e) {
        end.outcome = Outcome::Conversion;
        end.text = e.message();
    } catch (const DivisionByZeroError& e) {
        end.outcome = Outcome::DivisionByZero;
        end.text = e.message();
    } catch (const InvalidOperationError& e) {
        end.outcome = Outcome::InvalidOperation;
        end.text = e.message();
    } catch (const OverflowError& e) {
        end.outcome = Outcome::Overflow;
        end.text = e.message();
    }
    return end;
}

} // namespace gibomer::harness
