// Fuzz target: the page "Гибка"'s button "Расчет" on arbitrary field texts, run as its handler
// runs it (texts → readers → the chain's development → the blank's weight → result texts).
//
// Input: byte 0 the settings and the separator (its value modulo 3 the lengths: outer, inner,
// straight; divided by 3, modulo 2 the angles: between the flanges, turned through; bit 7 the
// point as separator, else the comma); byte 1 the number of bends (1 + its value modulo 21, so
// that one too many is reached); then one byte per bend: bit 0 the side, bit 1 an own R, bit 2
// an own K; the rest is split at line feeds into the field texts in reading order: S, R, then
// flange 1, bend 1's angle (its R, its K where it has them), flange 2, …, then the width, the
// density and the count (missing fields are empty).
//
// Every run must end in results or in an error with its message, and:
//  - fields are read in reading order, each at most once, and all of them for a result;
//  - a field that cannot be read ends the run with the usual conversion message behind its
//    row's name, quoting the last field read exactly;
//  - each flange's flat part is its length less its bends' setbacks, the developed length is
//    the flat parts and the arcs added from the first edge, each mark half its arc past the
//    flat parts and arcs before it, and every angle lies inside the setting's limits;
//  - the arcs agree with the model's own table and π to 12 digits;
//  - the arithmetic mode is the calculation mode afterwards; every result text reads back.
#include "BendChain.h"
#include "support/core/BendChainModel.h"
#include "CalcErrors.h"
#include "Extended.h"
#include "FuzzFields.h"
#include "FuzzReport.h"
#include "NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace gibomer;

using fuzz::Fields;

std::string Describe(const Fields& fields, std::uint8_t settings, std::size_t bends)
{
    std::string out = "settings " + std::to_string(settings) + ", bends " + std::to_string(bends) + "\n";
    return out + fields.Described();
}

// Bits apart, against the larger magnitude, for values that should agree to the last bits.
bool Near(long double a, long double b)
{
    const long double scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= 1e-12L * scale || scale < 1e-300L;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t settings = data[0];
    const auto lengths = static_cast<LengthMeaning>(settings % 3);
    const auto angles = static_cast<AngleMeaning>(settings / 3 % 2);
    const std::size_t bends = 1 + data[1] % (MostChainBends + 1);
    if (size < 2 + bends)
        return 0;
    Fields fields;
    fields.separator = (settings & 0x80) != 0 ? U'.' : U',';

    std::string_view rest(reinterpret_cast<const char*>(data) + 2 + bends, size - 2 - bends);
    const auto next = [&] {
        const std::size_t end = rest.find('\n');
        fields.texts.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        return fields.texts.size() - 1;
    };
    ChainFields chain;
    chain.lengths = lengths;
    chain.angles = angles;
    chain.show = [](std::string_view) {};
    chain.thickness = fields.Reader(next());
    chain.radius = fields.Reader(next());
    for (std::size_t i = 0; i <= bends; ++i) {
        chain.flanges.push_back(fields.Reader(next()));
        if (i == bends)
            break;
        const std::uint8_t flags = data[2 + i];
        ChainBendFields bend{fields.Reader(next()), (flags & 1) != 0 ? BendSide::Right : BendSide::Left, std::nullopt,
                             std::nullopt};
        if ((flags & 2) != 0)
            bend.radius = fields.Reader(next());
        if ((flags & 4) != 0)
            bend.k = fields.Reader(next());
        chain.bends.push_back(bend);
    }
    const std::size_t width = next(), density = next(), count = next();

    bool result = false;
    std::string message;
    ChainOutcome outcome;
    ChainBlank blank{};
    try {
        outcome = DevelopChain(chain, fields.separator);
        blank = WeighChainBlank(outcome, fields.Reader(width), fields.Reader(density), fields.Reader(count));
        result = true;
    } catch (const CalcError& error) {
        message = error.message();
    }
    const std::string described = Describe(fields, settings, bends) + "\nmessage " + fuzz::Escaped(message);

    if (CurrentArithmeticMode() != CalculationMode)
        fuzz::Fail("the arithmetic mode was left changed", described);
    for (std::size_t i = 0; i < fields.reads.size(); ++i)
        if (fields.reads[i] != i)
            fuzz::Fail("fields read out of order or twice", described);
    if (result && fields.reads.size() != fields.texts.size())
        fuzz::Fail("a result without every field read", described);
    if (!result && bends > MostChainBends) {
        if (message != "Гибов не больше 20")
            fuzz::Fail("more than twenty bends without their error", described);
        return 0;
    }
    if (!result && fields.lastReadThrew) {
        const std::string quoted = ": '" + fields.texts[fields.reads.back()] + "' is not a valid floating point value";
        if (message.size() <= quoted.size() || message.compare(message.size() - quoted.size(), quoted.size(), quoted))
            fuzz::Fail("the conversion error does not quote the last field read behind its row", described);
    }
    if (!result)
        return 0;

    // The chain adds up as the page explains it.
    const AngleLimits limits = ChainAngleLimits(lengths, angles);
    Extended along = 0;
    for (std::size_t i = 0; i < outcome.flanges.size(); ++i) {
        const ChainFlange& flange = outcome.flanges[i];
        Extended straight = flange.length;
        if (i > 0)
            straight = straight - outcome.bends[i - 1].setback;
        if (i < outcome.bends.size())
            straight = straight - outcome.bends[i].setback;
        if (straight.value() != flange.straight || flange.straight < 0)
            fuzz::Fail("a flat part is not its length less its bends' setbacks", described);
        along = along + flange.straight;
        if (i < outcome.bends.size()) {
            const ChainBend& bend = outcome.bends[i];
            if (!(bend.angle >= limits.lowest && bend.angle <= limits.highest))
                fuzz::Fail("an angle past the setting's limits", described);
            const long double mark = (along + Extended(bend.arc) / 2).value();
            if (bend.mark != mark)
                fuzz::Fail("a mark is not half its arc past what comes before it",
                           described + "\nmark " + fuzz::Bits(bend.mark) + ", expected " + fuzz::Bits(mark));
            along = along + bend.arc;
        }
    }
    if (along.value() != outcome.developed)
        fuzz::Fail("the developed length is not its flat parts and arcs", described);

    // The arcs by the model's own table and π, where the numbers are of a size a part has.
    model::ModelPart part{outcome.s, {}, {}};
    bool plain = outcome.s > 1e-6 && outcome.s < 1e6;
    for (const ChainBend& bend : outcome.bends) {
        part.bends.push_back({bend.turned, bend.side == BendSide::Left, bend.r, bend.typedK, bend.k});
        plain = plain && std::fabs(bend.r) < 1e6 && std::fabs(bend.k) < 1e6;
    }
    if (plain) {
        const std::vector<long double> arcs = model::ModelArcs(part);
        for (std::size_t i = 0; i < arcs.size(); ++i)
            if (!Near(arcs[i], outcome.bends[i].arc) && std::fabs(arcs[i] - outcome.bends[i].arc) > 1e-9L)
                fuzz::Fail("an arc differs from the model's", described);
    }

    for (const long double value : {outcome.developed, blank.area, blank.weighing.weight}) {
        const std::string text = NumberToText(value, fields.separator);
        if (NumberToText(TextToNumber(text, fields.separator), fields.separator) != text)
            fuzz::Fail("a result text does not read back", described + "\nresult " + fuzz::Escaped(text));
    }
    return 0;
}
