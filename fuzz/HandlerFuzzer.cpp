// Fuzz target: the thirteen calculations of the weight and development pages on arbitrary
// field texts, each run as its button runs it (texts → readers → core operation → result
// text).
//
// Input: byte 0 picks the calculation ('A' sheet, 'B' bar, 'C' hexagon bar, 'D' pipe,
// 'E' the arc alone, 'F' one bend, 'G' channel, 'H' offset, 'I' three bends, 'J' hat,
// 'K' box 1, 'L' box 2, 'M' ring; any byte counts modulo 13), byte 1 the separator ('.' the
// point, ',' the comma, otherwise odd bytes the point and even ones the comma), and the
// rest is split at line feeds into the field texts in reading order (missing fields are
// empty, surplus ones unused).
//
// Every run must end in a result text or in one of the four calculation errors, and:
//  - fields are read in reading order, each at most once, and all of them for a result;
//  - a conversion error comes from the last field read and quotes exactly its text; no
//    other outcome follows an unreadable field;
//  - the weights never divide by zero or meet an invalid operation, and overflow only
//    when the magnitudes read so far can reach the extended range;
//  - the bend step fails exactly where the rules say: R or S past the double range at
//    their store, S = 0 before any warning (0/0 invalid, otherwise division by zero), the
//    ratio or the arc past the double range; its warnings come after S is read and before
//    any dimension, the ratio warning exactly for a ratio not above 0.5, the arc warning
//    exactly for an arc not above 0; the arc is (S × K + R) × 1.57 with K from the table;
//  - a development's dimension overflows only when it is past the double range;
//  - the result text reads back with TextToNumber to a value that renders the same.
#include "BendAllowance.h"
#include "CalcErrors.h"
#include "FuzzReport.h"
#include "HandlerCalculations.h"
#include "NumberModel.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gibomer::fuzz::Escaped;
using gibomer::fuzz::Fail;
using gibomer::hostile::Calculation;

enum class Outcome { Result, Conversion, DivisionByZero, InvalidOperation, Overflow };

const char* OutcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Result: return "result";
    case Outcome::Conversion: return "conversion error";
    case Outcome::DivisionByZero: return "division-by-zero error";
    case Outcome::InvalidOperation: return "invalid-operation error";
    case Outcome::Overflow: return "overflow error";
    }
    return "?";
}

// The neutral-layer table as the rules give it: decimal bounds (each held as the nearest
// extended value), K as the nearest double.
struct Row {
    long double lower;
    long double upper;
    double k;
};

const std::vector<Row>& Table()
{
    static const std::vector<Row> rows = [] {
        const char* const text[20][3] = {
            {"0", "0.15", "0.323"},    {"0.151", "0.25", "0.34"},  {"0.251", "0.35", "0.356"},
            {"0.351", "0.45", "0.367"}, {"0.451", "0.55", "0.379"}, {"0.551", "0.65", "0.389"},
            {"0.651", "0.75", "0.4"},   {"0.751", "0.85", "0.413"}, {"0.851", "1.1", "0.421"},
            {"1.11", "1.35", "0.426"},  {"1.36", "1.75", "0.441"},  {"1.75", "2.5", "0.455"},
            {"2.51", "3.5", "0.463"},   {"3.51", "4.5", "0.469"},   {"4.51", "5.5", "0.477"},
            {"5.51", "6.5", "0.48"},    {"6.51", "7.5", "0.485"},   {"7.51", "8.5", "0.49"},
            {"8.51", "9.5", "0.495"},   {"9.51", "inf", "0.5"},
        };
        std::vector<Row> out;
        for (const auto& row : text)
            out.push_back({std::strtold(row[0], nullptr), std::strtold(row[1], nullptr),
                           std::strtod(row[2], nullptr)});
        return out;
    }();
    return rows;
}

// The coefficients a ratio may take: the last row that holds it; for a ratio in no row,
// the rows on either side of its gap (a negative ratio: row 1).
std::vector<double> CandidateFactors(double ratio)
{
    const std::vector<Row>& rows = Table();
    const long double r = ratio;
    std::vector<double> found;
    for (const Row& row : rows) {
        if (row.lower <= r && r <= row.upper)
            found = {row.k};
    }
    if (!found.empty())
        return found;
    if (r < 0)
        return {rows.front().k};
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (r > rows[i].upper && r < rows[i + 1].lower)
            return {rows[i].k, rows[i + 1].k};
    }
    Fail("the fuzz target's table has no place for a ratio", std::to_string(ratio));
}

struct Notice {
    std::string text;
    std::size_t readsBefore; // how many fields had been read when it was shown
};

struct Run {
    Calculation calculation{};
    char32_t separator = U',';
    std::string separatorText;
    std::vector<std::string> fields;
    std::vector<std::size_t> reads;     // field indices in the order they were read
    std::vector<long double> values;    // the value each successful read returned
    bool readThrew = false;
    std::vector<Notice> notices;
    Outcome outcome = Outcome::Result;
    std::string result;                 // the result text, or the error's message

    std::string Describe() const
    {
        const auto& info = gibomer::hostile::Info(calculation);
        std::string out = "calculation " + std::string(info.name) + ", separator "
            + Escaped(separatorText) + "\n";
        for (std::size_t i = 0; i < fields.size(); ++i)
            out += "  " + std::string(info.fields[i]) + " = " + Escaped(fields[i]) + "\n";
        out += "read:";
        for (const std::size_t r : reads)
            out += " " + std::string(info.fields[r]);
        out += "\nnotices:";
        for (const Notice& n : notices)
            out += " [" + Escaped(n.text) + " after " + std::to_string(n.readsBefore) + " reads]";
        out += "\noutcome: " + std::string(OutcomeName(outcome)) + " " + Escaped(result);
        return out;
    }
};

void Check(bool condition, const char* what, const Run& run)
{
    if (!condition)
        Fail(what, run.Describe());
}

void Execute(Run& run)
{
    std::vector<gibomer::NumberReader> readers;
    for (std::size_t i = 0; i < run.fields.size(); ++i) {
        readers.push_back([&run, i] {
            run.reads.push_back(i);
            try {
                const long double value = gibomer::TextToNumber(run.fields[i], run.separator);
                run.values.push_back(value);
                return value;
            } catch (...) {
                run.readThrew = true;
                throw;
            }
        });
    }
    const gibomer::MessageDisplay show = [&run](std::string_view text) {
        run.notices.push_back({std::string(text), run.reads.size()});
    };
    try {
        run.result = gibomer::hostile::RunCalculation(run.calculation, readers, show, run.separator);
        run.outcome = Outcome::Result;
    } catch (const gibomer::ConversionError& e) {
        run.outcome = Outcome::Conversion;
        run.result = e.message();
    } catch (const gibomer::DivisionByZeroError& e) {
        run.outcome = Outcome::DivisionByZero;
        run.result = e.message();
    } catch (const gibomer::InvalidOperationError& e) {
        run.outcome = Outcome::InvalidOperation;
        run.result = e.message();
    } catch (const gibomer::OverflowError& e) {
        run.outcome = Outcome::Overflow;
        run.result = e.message();
    } catch (const gibomer::CalcError& e) {
        run.result = e.message();
        Check(false, "a calculation error of no known kind", run);
    } catch (const std::exception& e) {
        run.result = e.what();
        Check(false, "an exception that is no calculation error", run);
    } catch (...) {
        Check(false, "something thrown that is no exception at all", run);
    }
}

// Order of reading, and where a conversion error may come from.
void CheckReads(const Run& run)
{
    for (std::size_t i = 0; i < run.reads.size(); ++i)
        Check(run.reads[i] == i, "fields not read in reading order, or read twice", run);
    if (run.outcome == Outcome::Conversion) {
        Check(run.readThrew && !run.reads.empty(), "a conversion error with no unreadable field", run);
        const std::string& text = run.fields[run.reads.back()];
        Check(run.result == "'" + text + "' is not a valid floating point value",
              "the conversion error does not quote the last field read", run);
        Check(!gibomer::model::ReadNumber(text, run.separatorText).accepted,
              "a conversion error for a field the rules accept", run);
    } else {
        Check(!run.readThrew, "an unreadable field that ended in no conversion error", run);
    }
    if (run.outcome == Outcome::Result)
        Check(run.reads.size() == run.fields.size(), "a result without reading every field", run);
    Check(run.values.size() == run.reads.size() - (run.readThrew ? 1 : 0),
          "a read that neither returned nor threw", run);
}

// The result text must read back to a value that renders to the same text.
void CheckResultText(const Run& run)
{
    if (run.outcome != Outcome::Result)
        return;
    long double back = 0;
    try {
        back = gibomer::TextToNumber(run.result, run.separator);
    } catch (const gibomer::CalcError& e) {
        Fail("a result text does not read back", run.Describe() + "\nerror " + Escaped(e.message()));
    }
    const std::string again = gibomer::NumberToText(back, run.separator);
    Check(again == run.result
              || (gibomer::model::IsSmallestNormalText(run.result, run.separatorText) && again == "0"),
          "a result text reads back to a value with another text", run);
}

// The weights: the only possible errors are an unreadable field and an overflow, and an
// overflow needs magnitudes that can reach the extended range. Every step of the chain is
// bounded by the product of max(1, |value|) over the values read so far (a diameter or the
// size across flats counted twice), times constants below 10.
void CheckWeight(const Run& run)
{
    Check(run.notices.empty(), "a weight showed a notice", run);
    Check(run.outcome != Outcome::DivisionByZero && run.outcome != Outcome::InvalidOperation,
          "a weight divided by zero or met an invalid operation", run);
    if (run.outcome != Outcome::Overflow)
        return;
    static const std::array<std::vector<int>, 4> powers{{
        {1, 1, 1, 1, 1}, // sheet: T W L ρ N
        {1, 2, 1, 1},    // bar: L D² ρ N
        {2, 1, 1, 1},    // hexagon bar: S² L ρ N
        {1, 2, 2, 1, 1}, // pipe: L (D² − d²) ρ N
    }};
    const auto& power = powers[static_cast<std::size_t>(run.calculation)];
    long double decades = 1; // the constants and the pipe's difference of two areas
    for (std::size_t i = 0; i < run.values.size(); ++i)
        decades += power[i] * std::max(0.0L, std::log10(std::fabs(run.values[i])));
    Check(decades >= 4931, "a weight overflowed with magnitudes far inside the range", run);
}

double AsDouble(long double value)
{
    return static_cast<double>(value); // beyond the double range: an infinity (IEEE 754)
}

// The bend step and the developments built on it.
void CheckBend(const Run& run)
{
    for (const Notice& notice : run.notices) {
        Check(notice.text == gibomer::RatioWarning || notice.text == gibomer::NegativeArcWarning,
              "a notice that is neither bend warning", run);
        Check(notice.readsBefore == 2, "a bend warning not between reading S and the dimensions", run);
    }
    const std::size_t read = run.values.size(); // fields read successfully
    const Outcome outcome = run.outcome;
    const bool endedAtConversion = outcome == Outcome::Conversion;

    // R and S are stored as doubles as they are read.
    if (read == 0)
        return;
    const double r = AsDouble(run.values[0]);
    if (std::isinf(r)) {
        Check(outcome == Outcome::Overflow && run.reads.size() == 1,
              "R past the double range did not overflow before S was read", run);
        return;
    }
    if (read == 1) {
        Check(endedAtConversion, "the bend step ended after a finite R without S being unreadable",
              run);
        return;
    }
    const double s = AsDouble(run.values[1]);
    if (std::isinf(s)) {
        Check(outcome == Outcome::Overflow && run.reads.size() == 2,
              "S past the double range did not overflow at its store", run);
        Check(run.notices.empty(), "a warning after S overflowed", run);
        return;
    }
    if (s == 0) {
        Check(outcome == (r == 0 ? Outcome::InvalidOperation : Outcome::DivisionByZero),
              "S = 0 did not end in the division error (0/0: the invalid-operation error)", run);
        Check(run.notices.empty() && run.reads.size() == 2, "S = 0 went on past the ratio", run);
        return;
    }
    Check(outcome != Outcome::DivisionByZero && outcome != Outcome::InvalidOperation,
          "a division error with a non-zero S", run);
    const double ratio = AsDouble(static_cast<long double>(r) / s);
    if (std::isinf(ratio)) {
        Check(outcome == Outcome::Overflow && run.reads.size() == 2 && run.notices.empty(),
              "a ratio past the double range did not overflow before any warning", run);
        return;
    }
    const bool ratioWarning = !(ratio > 0.5);
    const bool firstIsRatioWarning =
        !run.notices.empty() && run.notices.front().text == gibomer::RatioWarning;
    Check(ratioWarning == firstIsRatioWarning, "the ratio warning does not match the ratio", run);
    const std::size_t arcNotices = run.notices.size() - (firstIsRatioWarning ? 1 : 0);
    Check(arcNotices <= 1, "more warnings than the bend step has", run);
    for (std::size_t i = firstIsRatioWarning ? 1 : 0; i < run.notices.size(); ++i)
        Check(run.notices[i].text == gibomer::NegativeArcWarning, "the ratio warning came twice", run);

    // The arc for each coefficient the ratio may take.
    const long double factor = std::strtold("1.57", nullptr);
    std::vector<double> arcs;
    bool anyOverflow = false;
    bool allOverflow = true;
    for (const double k : CandidateFactors(ratio)) {
        const double arc = AsDouble((static_cast<long double>(s) * k + r) * factor);
        if (std::isinf(arc)) {
            anyOverflow = true;
        } else {
            allOverflow = false;
            arcs.push_back(arc);
        }
    }
    if (outcome == Outcome::Overflow && run.reads.size() == 2) {
        Check(anyOverflow, "an overflow in the bend step with the arc in range", run);
        Check(arcNotices == 0, "the arc warning after the arc overflowed", run);
        return;
    }
    Check(!allOverflow, "an arc past the double range did not overflow", run);
    const bool arcWarning = arcNotices == 1;
    const bool consistent = std::any_of(arcs.begin(), arcs.end(),
                                        [&](double arc) { return !(arc > 0) == arcWarning; });
    Check(consistent, "the arc warning does not match the arc", run);

    if (run.calculation == Calculation::Arc) {
        if (outcome == Outcome::Result) {
            const bool matches = std::any_of(arcs.begin(), arcs.end(), [&](double arc) {
                return !(arc > 0) == arcWarning && gibomer::NumberToText(arc, run.separator) == run.result;
            });
            Check(matches, "the arc is not (S × K + R) × 1.57 for the table's K", run);
        }
        return;
    }

    // The development's own dimensions, each stored as a double as it is read.
    for (std::size_t i = 2; i < read; ++i) {
        if (std::isinf(AsDouble(run.values[i]))) {
            Check(outcome == Outcome::Overflow && run.reads.size() == i + 1,
                  "a dimension past the double range did not overflow at its store", run);
            return;
        }
    }
    Check(outcome != Outcome::Overflow, "a development overflowed with every value in range", run);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    Run run;
    run.calculation = static_cast<Calculation>(static_cast<std::uint8_t>(data[0] - 'A') % 13);
    const bool point = data[1] == '.' || (data[1] != ',' && (data[1] & 1) != 0);
    run.separator = point ? U'.' : U',';
    run.separatorText = point ? "." : ",";

    const std::size_t fieldCount = gibomer::hostile::Info(run.calculation).fields.size();
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    while (run.fields.size() < fieldCount) {
        const std::size_t end = rest.find('\n');
        run.fields.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    Execute(run);
    CheckReads(run);
    CheckResultText(run);
    if (gibomer::hostile::Info(run.calculation).bendStep)
        CheckBend(run);
    else
        CheckWeight(run);
    return 0;
}
