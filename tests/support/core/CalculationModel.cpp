#include "support/core/CalculationModel.h"

#include "BendAllowance.h"
#include "support/core/ExpectedTexts.h"
#include "support/core/NeutralLayerModel.h"
#include "support/core/NumberModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace gibomer::model {

namespace {

using harness::Calculation;
using harness::Outcome;

// The decimal constants of the formulas, each as the extended value nearest to it.
const long double Tenth = std::strtold("0.1", nullptr);
const long double Pi = std::strtold("3.14", nullptr);          // the shop's pi
const long double HexFactor = std::strtold("3.464", nullptr);  // the hexagon's factor
const long double QuarterTurn = std::strtold("1.57", nullptr); // the shop's pi / 2

// How the evaluation stops before a result.
struct Stop {
    Outcome outcome;
};

class Model {
public:
    Model(const CalculationInput& input, std::size_t factor) : input_(input), factor_(factor) {}

    Expectation Evaluate()
    {
        try {
            expected_.value = Calculate();
            expected_.outcome = Outcome::Result;
            expected_.text = RenderNumber(expected_.value, input_.separator);
        } catch (const Stop& stop) {
            expected_.outcome = stop.outcome;
            switch (stop.outcome) {
            case Outcome::Conversion:
                expected_.text = ConversionMessage(input_.fields[expected_.reads - 1]);
                break;
            case Outcome::DivisionByZero:
                expected_.text = test::DivisionByZeroMessage;
                break;
            case Outcome::InvalidOperation:
                expected_.text = test::InvalidOperationMessage;
                break;
            case Outcome::Overflow:
                expected_.text = test::OverflowMessage;
                break;
            case Outcome::Result:
                break;
            }
        }
        return expected_;
    }

private:
    using X = long double;

    // Field i enters the formula here.
    X Read(std::size_t i)
    {
        expected_.reads = i + 1;
        const Reading reading = ReadNumber(input_.fields[i], input_.separator);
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
        switch (input_.calculation) {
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
            expected_.notices.emplace_back(test::RatioNotice);
        const std::vector<double> factors = CandidateFactors(ratio);
        expected_.twoFactors = factors.size() > 1;
        const double k = factors[std::min(factor_, factors.size() - 1)];
        const double arc = Store(Mul(Add(Mul(s, k), r), QuarterTurn));
        if (!(arc > 0))
            expected_.notices.emplace_back(test::NegativeArcNotice);
        return arc;
    }

    X Development()
    {
        X R = 0, S = 0;
        const X arc = BendStep(R, S);
        std::vector<X> d; // the dimensions, each held as a double
        for (std::size_t i = 2; i < input_.fields.size(); ++i)
            d.push_back(Store(Read(i)));
        // Products and quotients are terms where they stand; sums run from the left.
        switch (input_.calculation) {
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
        case Calculation::ThreeBend: { // L - L1 - R - 2 × S + H - 2 × R - 2 × S + H1 - R - S + L1 - 2 × R + 3 × arc
            const X L = d[0], L1 = d[1], H = d[2], H1 = d[3];
            X x = Sub(Sub(Sub(L, L1), R), Mul(2, S));      // the lower flange, to the web's outer face
            x = Sub(Sub(Add(x, H), Mul(2, R)), Mul(2, S)); // the right web, between two bends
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
            throw std::logic_error("the model has no such calculation");
        }
    }

    const CalculationInput& input_;
    std::size_t factor_;
    Expectation expected_;
};

} // namespace

Expectation Expect(const CalculationInput& input, std::size_t factor)
{
    if (input.fields.size() != harness::Info(input.calculation).fields.size())
        throw std::logic_error("wrong number of fields for the calculation");
    return Model(input, factor).Evaluate();
}

} // namespace gibomer::model
