#include "BendChain.h"

#include "Extended.h"
#include "NumberText.h"
#include "Trigonometry.h"

#include <set>
#include <stdexcept>
#include <string_view>

namespace gibomer {

namespace {

// π/2: the extended number nearest to π, halved (exactly).
constexpr long double HalfPi = 0xC90FDAA22168C235p-63L;

std::string Number(long double value, char32_t separator)
{
    return NumberToText(value, separator);
}

std::string FlangeName(std::size_t flange)
{
    return "Полка " + std::to_string(flange);
}

std::string BendName(std::size_t bend)
{
    return "Гиб " + std::to_string(bend);
}

// A field's value held as a double; a text that cannot be read names its row.
double Read(const NumberReader& field, const std::string& row)
{
    try {
        return StoreDouble(field());
    } catch (const ConversionError& error) {
        throw ChainError(row + ": " + error.message());
    }
}

std::string_view MeaningWords(LengthMeaning lengths)
{
    switch (lengths) {
    case LengthMeaning::Outer:
        return "наружных размерах";
    case LengthMeaning::Inner:
        return "внутренних размерах";
    case LengthMeaning::Straight:
        return "прямых участках";
    }
    return {};
}

// The bend step's warnings, each shown once in a calculation: twenty bends of one radius
// would otherwise show the same box twenty times.
class OnceEach {
public:
    explicit OnceEach(const MessageDisplay& show) : show_(show) {}
    MessageDisplay Display()
    {
        return [this](std::string_view text) {
            if (show_ && shown_.insert(std::string(text)).second)
                show_(text);
        };
    }

private:
    const MessageDisplay& show_;
    std::set<std::string> shown_;
};

// The arc, with what it was worked out from.
void WorkOutArc(ChainBend& bend, double s, const MessageDisplay& show)
{
    if (bend.typedK) {
        bend.arc = ((Extended(bend.k) * s + bend.r) * HalfPi * bend.turned / 90).value();
        return;
    }
    const BendOutcome step = BendStepOutcome(bend.r, s, show);
    bend.ratio = step.ratio;
    bend.row = step.neutralLayer;
    bend.k = step.neutralLayer.k;
    bend.rightAngleArc = step.arc;
    bend.arc = (Extended(step.arc) * bend.turned / 90).value();
}

} // namespace

AngleLimits ChainAngleLimits(LengthMeaning lengths, AngleMeaning angles)
{
    const long double mostTurned = lengths == LengthMeaning::Straight ? 180 : 179;
    if (angles == AngleMeaning::TurnedThrough)
        return {1, mostTurned};
    return {180 - mostTurned, 179};
}

ChainOutcome LayOutChain(const ChainFields& fields, char32_t separator)
{
    if (fields.bends.size() > MostChainBends)
        throw ChainError("Гибов не больше " + std::to_string(MostChainBends));
    if (fields.flanges.size() != fields.bends.size() + 1)
        throw std::logic_error("a chain has one flange more than it has bends");
    OnceEach warnings(fields.show);
    const MessageDisplay show = warnings.Display();
    const AngleLimits limits = ChainAngleLimits(fields.lengths, fields.angles);

    ChainOutcome chain;
    chain.lengths = fields.lengths;
    chain.angles = fields.angles;
    chain.s = Read(fields.thickness, "Толщина S");
    chain.r = Read(fields.radius, "Радиус R");
    for (std::size_t i = 0; i < fields.flanges.size(); ++i) {
        ChainFlange flange;
        flange.length = Read(fields.flanges[i], FlangeName(i + 1));
        chain.flanges.push_back(flange);
        if (i == fields.bends.size())
            break;
        const ChainBendFields& typed = fields.bends[i];
        ChainBend bend;
        const std::string name = BendName(i + 1);
        bend.angle = Read(typed.angle, name + ", угол");
        if (!(bend.angle >= limits.lowest && bend.angle <= limits.highest))
            throw ChainError(name + ": угол " + Number(bend.angle, separator) + "° вне пределов " +
                             Number(limits.lowest, separator) + "°–" + Number(limits.highest, separator) + "° при " +
                             std::string(MeaningWords(fields.lengths)));
        bend.turned = fields.angles == AngleMeaning::TurnedThrough ? bend.angle : (180 - Extended(bend.angle)).value();
        bend.side = typed.side;
        bend.ownRadius = typed.radius.has_value();
        bend.r = bend.ownRadius ? Read(*typed.radius, name + ", R") : chain.r;
        bend.typedK = typed.k.has_value();
        if (bend.typedK)
            bend.k = Read(*typed.k, name + ", K");
        WorkOutArc(bend, chain.s, show);
        if (fields.lengths != LengthMeaning::Straight) {
            bend.tangent = TanOfHalfDegrees(bend.turned);
            const Extended face = fields.lengths == LengthMeaning::Outer ? Extended(bend.r) + chain.s : bend.r;
            bend.setback = (face * bend.tangent).value();
        }
        chain.bends.push_back(bend);
    }

    // Each flange less what its bends take; then the flat parts and the arcs from the first edge.
    Extended along = 0;
    for (std::size_t i = 0; i < chain.flanges.size(); ++i) {
        ChainFlange& flange = chain.flanges[i];
        Extended taken = 0;
        Extended straight = flange.length;
        if (i > 0) {
            taken = taken + chain.bends[i - 1].setback;
            straight = straight - chain.bends[i - 1].setback;
        }
        if (i < chain.bends.size()) {
            taken = taken + chain.bends[i].setback;
            straight = straight - chain.bends[i].setback;
        }
        flange.taken = taken.value();
        flange.straight = straight.value();
        if (flange.straight < 0 && chain.firstShortFlange == 0)
            chain.firstShortFlange = i + 1;
        along = along + flange.straight;
        if (i < chain.bends.size()) {
            ChainBend& bend = chain.bends[i];
            bend.mark = (along + Extended(bend.arc) / 2).value();
            along = along + bend.arc;
        }
    }
    chain.developed = along.value();
    return chain;
}

ChainOutcome DevelopChain(const ChainFields& fields, char32_t separator)
{
    ChainOutcome chain = LayOutChain(fields, separator);
    if (chain.firstShortFlange != 0) {
        const ChainFlange& flange = chain.flanges[chain.firstShortFlange - 1];
        throw ChainError(FlangeName(chain.firstShortFlange) +
                         " короче, чем требуют гибы: " + Number(flange.taken, separator) + " мм");
    }
    return chain;
}

ChainBlank WeighChainBlank(const ChainOutcome& chain, const NumberReader& width, const NumberReader& density,
                           const NumberReader& count)
{
    // The blank's fields name themselves when they cannot be read, as the chain's rows do.
    const auto named = [](const NumberReader& field, const char* name) -> NumberReader {
        return [&field, name] {
            try {
                return field();
            } catch (const ConversionError& error) {
                throw ChainError(name + (": " + error.message()));
            }
        };
    };
    long double widthRead = 0;
    const NumberReader widthField = named(width, "Ширина");
    const Weighing weighing =
        WeighSheet([&chain] { return static_cast<long double>(chain.s); }, [&] { return widthRead = widthField(); },
                   [&chain] { return chain.developed; }, named(density, "Плотность"), named(count, "Кол-во"));
    return {(Extended(chain.developed) * widthRead).value(), widthRead, weighing};
}

} // namespace gibomer
