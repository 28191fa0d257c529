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
//  - the outcome, the number of fields read, the warnings in their order, the result's
//    value to the last bit and its text (or the error's message) are those of the calculation evaluated a second time
//    here from the written rules: fields read with the model reading where they enter the
//    formula, every extended step checked, R, S, the ratio, the arc and the dimensions
//    stored as doubles and checked, K from the table (either neighbouring row's K for a
//    ratio in a gap, row 1's for a negative one), results rendered by the model;
//  - the bend warnings come after S is read and before any dimension;
//  - the result text reads back with TextToNumber to a value that renders the same.
#include "BendAllowance.h"
#include "CalcErrors.h"
#include "Calculations.h"
#include "FuzzChecks.h"
#include "FuzzReport.h"
#include "NumberModel.h"
#include "NumberText.h"
#include "Outcome.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gibomer::fuzz::Bits;
using gibomer::fuzz::Escaped;
using gibomer::fuzz::Fail;
using gibomer::fuzz::SameValue;
using gibomer::harness::Calculation;
using gibomer::harness::Outcome;
using gibomer::harness::OutcomeName;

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
    std::size_t readsReturned = 0;      // the reads that returned a value
    bool readThrew = false;
    std::vector<Notice> notices;
    Outcome outcome = Outcome::Result;
    long double value = 0;              // the result's value, before rendering
    std::string result;                 // the result text, or the error's message

    std::string Describe() const
    {
        const auto& info = gibomer::harness::Info(calculation);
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
        if (outcome == Outcome::Result)
            out += " (" + Bits(value) + ")";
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
                ++run.readsReturned;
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
        const gibomer::harness::Ending end =
            gibomer::harness::RunToEnd(run.calculation, readers, show, run.separator);
        run.outcome = end.outcome;
        run.value = end.value;
        run.result = end.text;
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
        Check(run.result == gibomer::model::ConversionMessage(text),
              "the conversion error does not quote the last field read", run);
        Check(!gibomer::model::ReadNumber(text, run.separatorText).accepted,
              "a conversion error for a field the rules accept", run);
    } else {
        Check(!run.readThrew, "an unreadable field that ended in no conversion error", run);
    }
    if (run.outcome == Outcome::Result)
        Check(run.reads.size() == run.fields.size(), "a result without reading every field", run);
    Check(run.readsReturned == run.reads.size() - (run.readThrew ? 1 : 0),
          "a read that neither returned nor threw", run);
}

// The result text must read back to a value that renders to the same text.
void CheckResultText(const Run& run)
{
    if (run.outcome == Outcome::Result)
        gibomer::fuzz::CheckReadsBack(run.result, run.separator, run.separatorText,
                                      [&run] { return run.Describe(); });
}

// ---------------------------------------------------------------------------------------
// The calculations as the rules write them, evaluated here a second time: fields read with
// the model reading at the point where they enter, every extended step checked (an infinity
// is the overflow error, a NaN the invalid operation), the stores into doubles checked, the
// warnings collected. A ratio in no row of the table has two possible coefficients; the
// model then gives one expectation for each.

// The decimal constants of the formulas, each as the extended value nearest to it.
const long double Tenth = std::strtold("0.1", nullptr);
const long double Pi = std::strtold("3.14", nullptr);          // the shop's pi
const long double HexFactor = std::strtold("3.464", nullptr);  // the hexagon's factor
const long double QuarterTurn = std::strtold("1.57", nullptr); // the shop's pi / 2

struct Expectation {
    Outcome outcome = Outcome::Result;
    std::size_t reads = 0;
    std::vector<std::string> notices;
    long double value = 0; // the result to the last bit
    std::string text;      // the result text, or the error's message
};

struct Stop {
    Outcome outcome;
};

class Model {
public:
    Model(const Run& run, std::size_t choice) : run_(run), choice_(choice) {}

    Expectation Evaluate()
    {
        try {
            expected_.value = Calculate();
            expected_.outcome = Outcome::Result;
            expected_.text = gibomer::model::RenderNumber(expected_.value, run_.separatorText);
        } catch (const Stop& stop) {
            expected_.outcome = stop.outcome;
            switch (stop.outcome) {
            case Outcome::Conversion:
                expected_.text = gibomer::model::ConversionMessage(run_.fields[expected_.reads - 1]);
                break;
            case Outcome::DivisionByZero: expected_.text = "Floating point division by zero"; break;
            case Outcome::InvalidOperation: expected_.text = "Invalid floating point operation"; break;
            case Outcome::Overflow: expected_.text = "Floating point overflow"; break;
            case Outcome::Result: break;
            }
        }
        return expected_;
    }

    bool Ambiguous() const { return ambiguous_; }

private:
    using X = long double;

    // Field i enters the formula here.
    X Read(std::size_t i)
    {
        expected_.reads = i + 1;
        const gibomer::model::Reading reading = gibomer::model::ReadNumber(run_.fields[i], run_.separatorText);
        if (!reading.accepted)
            throw Stop{Outcome::Conversion};
        return reading.value;
    }

    static X Checked(X value)
    {
        if (std::isnan(value))
            throw Stop{Outcome::InvalidOperation};
        if (std::isinf(value))
            throw Stop{Outcome::Overflow};
        return value;
    }
    static X Mul(X a, X b) { return Checked(a * b); }
    static X Div(X a, X b)
    {
        if (b == 0)
            throw Stop{a == 0 ? Outcome::InvalidOperation : Outcome::DivisionByZero};
        return Checked(a / b);
    }
    static X Add(X a, X b) { return Checked(a + b); }
    static X Sub(X a, X b) { return Checked(a - b); }
    static double Store(X value)
    {
        const double stored = static_cast<double>(value); // past the double range: infinity
        if (std::isinf(stored))
            throw Stop{Outcome::Overflow};
        return stored;
    }

    X Calculate()
    {
        switch (run_.calculation) {
        case Calculation::Sheet: { // T × 0.1 × W × 0.1 × L × 0.1 × ρ × 0.1 ÷ 100 × N
            X w = Mul(Read(0), Tenth);
            w = Mul(Mul(w, Read(1)), Tenth);
            w = Mul(Mul(w, Read(2)), Tenth);
            w = Div(Mul(Mul(w, Read(3)), Tenth), 100);
            return Mul(w, Read(4));
        }
        case Calculation::Bar: { // L × 0.1 × 3.14 × D × 0.1 ÷ 2 × D × 0.1 ÷ 2 × ρ × 0.1 ÷ 100 × N
            X w = Mul(Mul(Read(0), Tenth), Pi);
            const X d = Read(1);
            w = Div(Mul(Mul(w, d), Tenth), 2);
            w = Div(Mul(Mul(w, d), Tenth), 2);
            w = Div(Mul(Mul(w, Read(2)), Tenth), 100);
            return Mul(w, Read(3));
        }
        case Calculation::HexBar: { // S × 3.464 × 0.1 ÷ 2 × S × 0.1 ÷ 2 × L × 0.1 × ρ × 0.1 ÷ 100 × N
            const X a = Read(0);
            X w = Div(Mul(Mul(a, HexFactor), Tenth), 2);
            w = Div(Mul(Mul(w, a), Tenth), 2);
            w = Mul(Mul(w, Read(1)), Tenth);
            w = Div(Mul(Mul(w, Read(2)), Tenth), 100);
            return Mul(w, Read(3));
        }
        case Calculation::Pipe: { // L × 0.1 × (D × 3.14 × 0.1 ÷ 2 × D × 0.1 ÷ 2 − d × … d …) × ρ ÷ 1000 × N
            X w = Mul(Read(0), Tenth);
            const X outerD = Read(1);
            const X outer = Div(Mul(Mul(Div(Mul(Mul(outerD, Pi), Tenth), 2), outerD), Tenth), 2);
            const X innerD = Read(2);
            const X inner = Div(Mul(Mul(Div(Mul(Mul(innerD, Pi), Tenth), 2), innerD), Tenth), 2);
            w = Mul(w, Sub(outer, inner));
            w = Div(Mul(w, Read(3)), 1000);
            return Mul(w, Read(4));
        }
        default:
            return Development();
        }
    }

    // R and S as doubles, the ratio, its warning, K, the arc and its warning.
    double BendStep(X& r, X& s)
    {
        r = Store(Read(0));
        s = Store(Read(1));
        const double ratio = Store(Div(r, s));
        if (!(ratio > 0.5))
            expected_.notices.emplace_back(gibomer::RatioWarning);
        const std::vector<double> factors = CandidateFactors(ratio);
        ambiguous_ = factors.size() > 1;
        const double k = factors[std::min(choice_, factors.size() - 1)];
        const double arc = Store(Mul(Add(Mul(s, k), r), QuarterTurn));
        if (!(arc > 0))
            expected_.notices.emplace_back(gibomer::NegativeArcWarning);
        return arc;
    }

    X Development()
    {
        X R = 0, S = 0;
        const X arc = BendStep(R, S);
        std::vector<X> d; // the dimensions, each held as a double
        for (std::size_t i = 2; i < run_.fields.size(); ++i)
            d.push_back(Store(Read(i)));
        // Products and quotients are terms where they stand; sums run from the left.
        switch (run_.calculation) {
        case Calculation::Arc:
            return arc;
        case Calculation::OneBend: { // L - S - R + L1 - R - S + arc
            const X L = d[0], L1 = d[1];
            return Add(Sub(Sub(Add(Sub(Sub(L, S), R), L1), R), S), arc);
        }
        case Calculation::Channel: { // (L1 - 2 × R) + (H - R - S) × 2 + arc × 2
            const X L1 = d[0], H = d[1];
            return Add(Add(Sub(L1, Mul(2, R)), Mul(Sub(Sub(H, R), S), 2)), Mul(arc, 2));
        }
        case Calculation::Offset: { // L - L1 - R + L1 - R - S + H - 2 × R - 2 × S + 2 × arc
            const X L = d[0], L1 = d[1], H = d[2];
            X x = Sub(Sub(L, L1), R);
            x = Sub(Sub(Add(x, L1), R), S);
            x = Sub(Sub(Add(x, H), Mul(2, R)), Mul(2, S));
            return Add(x, Mul(2, arc));
        }
        case Calculation::ThreeBend: { // L - L1 - R - S + H - R - S + H1 - R - S + L1 - 2 × R + 3 × arc
            const X L = d[0], L1 = d[1], H = d[2], H1 = d[3];
            X x = Sub(Sub(Sub(L, L1), R), S);
            x = Sub(Sub(Add(x, H), R), S);
            x = Sub(Sub(Add(x, H1), R), S);
            x = Sub(Add(x, L1), Mul(2, R));
            return Add(x, Mul(3, arc));
        }
        case Calculation::Hat: { // ((L - L1) / 2 - (R + S)) × 2 + L1 - 2 × R + (H - 2 × (R + S)) × 2 + 4 × arc
            const X L = d[0], L1 = d[1], H = d[2];
            X x = Mul(Sub(Div(Sub(L, L1), 2), Add(R, S)), 2);
            x = Sub(Add(x, L1), Mul(2, R));
            x = Add(x, Mul(Sub(H, Mul(2, Add(R, S))), 2));
            return Add(x, Mul(4, arc));
        }
        case Calculation::Box1: { // (L - 2S - R) + (L - 2R - 2S) + (L1 - 2S - R) + (L1 - 2R - 2S) + 3 × arc
            const X L = d[0], L1 = d[1];
            const X a = Sub(Sub(L, Mul(2, S)), R);
            const X b = Sub(Sub(L, Mul(2, R)), Mul(2, S));
            const X c = Sub(Sub(L1, Mul(2, S)), R);
            const X e = Sub(Sub(L1, Mul(2, R)), Mul(2, S));
            return Add(Add(Add(Add(a, b), c), e), Mul(3, arc));
        }
        case Calculation::Box2: { // (L - 2S - 2R) + (L1 - 2R - 2S) × 2 + ((L - L2) / 2 - R - S) × 2 + 4 × arc
            const X L = d[0], L1 = d[1], L2 = d[2];
            const X a = Sub(Sub(L, Mul(2, S)), Mul(2, R));
            const X b = Mul(Sub(Sub(L1, Mul(2, R)), Mul(2, S)), 2);
            const X c = Mul(Sub(Sub(Div(Sub(L, L2), 2), R), S), 2);
            return Add(Add(Add(a, b), c), Mul(4, arc));
        }
        case Calculation::Ring: // (D + second field) × 3.14
            return Mul(Add(d[0], d[1]), Pi);
        default:
            Fail("the fuzz target's model has no such calculation", run_.Describe());
        }
    }

    const Run& run_;
    std::size_t choice_;
    bool ambiguous_ = false;
    Expectation expected_;
};

bool Matches(const Run& run, const Expectation& expected)
{
    const bool sameValue = run.outcome != Outcome::Result || SameValue(run.value, expected.value);
    return run.outcome == expected.outcome && run.reads.size() == expected.reads
        && run.result == expected.text && sameValue
        && std::equal(run.notices.begin(), run.notices.end(), expected.notices.begin(),
                      expected.notices.end(),
                      [](const Notice& shown, const std::string& text) { return shown.text == text; });
}

std::string Describe(const Expectation& expected)
{
    std::string out = std::string(OutcomeName(expected.outcome)) + " " + Escaped(expected.text)
        + (expected.outcome == Outcome::Result ? " (" + Bits(expected.value) + ")" : "")
        + " after " + std::to_string(expected.reads) + " reads, notices:";
    for (const std::string& notice : expected.notices)
        out += " [" + Escaped(notice) + "]";
    return out;
}

// The run must be what the model expects, for one of the coefficients the ratio may take.
void CheckAgainstModel(const Run& run)
{
    for (const Notice& notice : run.notices)
        Check(notice.readsBefore == 2, "a bend warning not between reading S and the dimensions", run);
    Model first(run, 0);
    const Expectation expected = first.Evaluate();
    if (Matches(run, expected))
        return;
    std::string details = run.Describe() + "\nexpected: " + Describe(expected);
    if (first.Ambiguous()) {
        Model second(run, 1);
        const Expectation other = second.Evaluate();
        if (Matches(run, other))
            return;
        details += "\n      or: " + Describe(other);
    }
    Fail("the calculation differs from the rules", details);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    Run run;
    run.calculation = static_cast<Calculation>(static_cast<std::uint8_t>(data[0] - 'A') % gibomer::harness::Calculations().size());
    const bool point = data[1] == '.' || (data[1] != ',' && (data[1] & 1) != 0);
    run.separator = point ? U'.' : U',';
    run.separatorText = point ? "." : ",";

    const std::size_t fieldCount = gibomer::harness::Info(run.calculation).fields.size();
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    while (run.fields.size() < fieldCount) {
        const std::size_t end = rest.find('\n');
        run.fields.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    Execute(run);
    CheckReads(run);
    CheckResultText(run);
    CheckAgainstModel(run);
    return 0;
}
