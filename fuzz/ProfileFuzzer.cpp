// Fuzz target: the profile page's two buttons, the weight and the length by weight, on
// arbitrary field texts, each run as its button runs it (texts → readers → core operation →
// result text).
//
// Input: byte 0 picks the kind (its value modulo the number of kinds, in the page's order,
// KindDescriptions()) and the button (the weight for an even value divided by the number of
// kinds, the length by weight for an odd one); byte 1 the
// separator ('.' the point, ',' the comma, otherwise odd bytes the point and even ones the
// comma); byte 2 the size (for a kind that may be typed 0 is the sides typed in, and any
// other value a standard size, modulo the list's length); the rest is split at line feeds into
// the field texts in reading order: the typed sides (as many as the kind is typed by), then
// the length, the density, the count and the price per tonne (read only where it is not
// blank), or the density and the weight (missing fields are empty).
//
// Every run must end in a result text or in a calculation error (a typed size that cannot
// exist among them), and:
//  - fields are read in reading order, each at most once, and all of them for a result;
//  - a conversion error comes from the last field read and quotes exactly its text; no
//    other outcome follows an unreadable field;
//  - a square tube's typed sides weigh, to the last bit, as a rectangular tube with both
//    sides a, and a rectangular tube's as the one with a and b swapped;
//  - the weight is its metre's mass, worked out as the page explains it, times the length
//    and the count; the result text reads back to a value that renders the same;
//  - the cost is the weight times the price ÷ 1000, and every figure the page shows rounded
//    (weight, length, cost, metres of a tonne) reads back within half its last decimal.
#include "CalcErrors.h"
#include "FuzzFields.h"
#include "FuzzReport.h"
#include "NumberText.h"
#include "ProfileKinds.h"
#include "ProfileSections.h"
#include "ProfileTables.h"
#include "RoundedDecimals.h"
#include "StockCost.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace gibomer;

using fuzz::Fields;

std::string Describe(const Fields& fields, ProfileKind kind, const ProfileSize* size, bool length)
{
    std::string out = "kind " + std::to_string(static_cast<int>(kind)) + (length ? ", length by weight" : ", weight") +
                      ", size " + (size ? size->designation : std::string("typed")) + ", separator " +
                      fuzz::Escaped(Utf8(fields.separator)) + "\n";
    return out + fields.Described();
}

// The area reader of typed sides, from the fields at 0, 1, 2; a rectangle's two sides may be
// read the other way round.
NumberReader TypedArea(const KindDescription& kind, Fields& fields, bool swapped = false)
{
    std::vector<NumberReader> sides;
    for (std::size_t side = 0; side < kind.typed.size(); ++side)
        sides.push_back(fields.Reader(side));
    if (swapped)
        std::swap(sides[0], sides[1]);
    return kind.typedArea(sides);
}

struct Ending {
    bool result = false;
    long double value = 0;
    std::string message; // of the error
};

template <typename Work> Ending Run(const Work& work)
{
    Ending ending;
    try {
        ending.value = work();
        ending.result = true;
    } catch (const CalcError& error) {
        ending.message = error.message();
    }
    return ending;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::span<const KindDescription> kinds = KindDescriptions();
    const KindDescription& description = kinds[data[0] % kinds.size()];
    const ProfileKind kind = description.kind;
    const bool length = (data[0] / kinds.size()) % 2 == 1;
    Fields fields;
    fields.separator = data[1] == '.' || (data[1] != ',' && (data[1] & 1) != 0) ? U'.' : U',';

    static const std::vector<std::vector<ProfileSize>> lists = [] {
        std::vector<std::vector<ProfileSize>> all;
        for (const KindDescription& each : KindDescriptions())
            all.push_back(ProfileSizes(each.kind));
        return all;
    }();
    const std::vector<ProfileSize>& list = lists[data[0] % kinds.size()];
    const bool typed = !description.typed.empty() && (data[2] == 0 || list.empty());
    if (!typed && list.empty())
        return 0;
    const ProfileSize* chosen = typed ? nullptr : &list[data[2] % list.size()];

    const std::size_t sides = typed ? description.typed.size() : 0;
    const std::size_t first = 3; // the sides' places come first, used or not; then the length (or the density)
    const std::size_t total = first + (length ? 2 : 4);
    std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    while (fields.texts.size() < total) {
        const std::size_t end = rest.find('\n');
        if (fields.texts.size() < sides || fields.texts.size() >= first) {
            fields.texts.emplace_back(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        } else {
            fields.texts.emplace_back();
        }
    }
    ProfileWeighing weighing{};
    TonneFigures tonne{};
    // The price is read, last, only where it is typed, as the page reads it.
    const bool priced = !length && fields.texts[first + 3].find_first_not_of(" \t\r\n") != std::string::npos;
    const Ending ending = Run([&]() -> long double {
        const NumberReader area = typed ? TypedArea(description, fields) : TableArea(*chosen);
        if (length)
            return LengthOfWeight(area, fields.Reader(first), fields.Reader(first + 1)).metres;
        weighing = WeighProfile(area, fields.Reader(first), fields.Reader(first + 1), fields.Reader(first + 2));
        const NumberReader price = fields.Reader(first + 3);
        tonne = FiguresOfATonne(weighing, priced ? &price : nullptr);
        return weighing.weight;
    });
    const std::string described = Describe(fields, kind, chosen, length);

    // The reading order: each field once, in order; all of them for a result.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < sides; ++i)
        order.push_back(i);
    for (std::size_t i = first; i < fields.texts.size(); ++i)
        if (length || i != first + 3 || priced)
            order.push_back(i);
    if (fields.reads.size() > order.size() || !std::equal(fields.reads.begin(), fields.reads.end(), order.begin()))
        fuzz::Fail("fields read out of order", described);
    if (ending.result && fields.reads.size() != order.size())
        fuzz::Fail("a result without every field read", described);
    if (!ending.result && fields.lastReadThrew) {
        if (ending.message != "'" + fields.texts[fields.reads.back()] + "' is not a valid floating point value")
            fuzz::Fail("the conversion error does not quote the last field read", described);
    } else if (!ending.result && ending.message.find("is not a valid floating point value") != std::string::npos) {
        fuzz::Fail("a conversion error that no read raised", described);
    }

    if (ending.result) {
        const std::string text = NumberToText(ending.value, fields.separator);
        if (NumberToText(TextToNumber(text, fields.separator), fields.separator) != text)
            fuzz::Fail("the result text does not read back", described + "\nresult " + fuzz::Escaped(text));
    }

    // The weight is the metre's mass, which the explanation shows, times the length and count.
    if (ending.result && !length) {
        const Ending again = Run([&] {
            Fields copy = fields;
            const long double perMetre = weighing.area * weighing.density / 1000;
            const long double onePiece = perMetre * TextToNumber(copy.texts[first], copy.separator) / 1000;
            return onePiece * weighing.count;
        });
        if (!again.result || again.value != ending.value ||
            weighing.perMetre != weighing.area * weighing.density / 1000)
            fuzz::Fail("the weight is not its metre's mass times the length and the count", described);
    }

    // The cost is the weight times the price per tonne; each figure shown rounded reads back
    // within half a unit of its last decimal of the value it was rounded from.
    if (ending.result && tonne.priced) {
        const Ending cost = Run([&] { return weighing.weight * tonne.price / 1000; });
        if (!cost.result || cost.value != tonne.cost)
            fuzz::Fail("the cost is not the weight times the price per tonne", described);
    }
    const auto roundsOnce = [&](long double value, int decimals, const char* what) {
        if (!(value < 1e15L && value > -1e15L))
            return;
        const std::string text = RoundedText(value, decimals, fields.separator);
        long double half = 0.5L;
        for (int i = 0; i < decimals; ++i)
            half /= 10;
        const long double back = TextToNumber(text, fields.separator);
        // The shown text read back is itself rounded to the extended format: a unit or two
        // of the value's last place beside the half unit of the last decimal.
        const long double allowed = half * 1.000001L + (value < 0 ? -value : value) * 0x1p-62L;
        if (!(back - value <= allowed && value - back <= allowed))
            fuzz::Fail(std::string(what) + " is not rounded from its value", described + "\nshown " + text);
    };
    if (ending.result) {
        roundsOnce(ending.value, 3, length ? "the length" : "the weight");
        if (tonne.priced)
            roundsOnce(tonne.cost, 2, "the cost");
        if (tonne.perMetre)
            roundsOnce(tonne.metres, 3, "the metres of a tonne");
    }

    // A square tube is a rectangular one with equal sides; a rectangle's sides may be swapped.
    if (typed && (kind == ProfileKind::SquareTube || kind == ProfileKind::RectangularTube)) {
        Fields other = fields;
        other.reads.clear();
        const KindDescription& as = Describe(kind == ProfileKind::SquareTube ? ProfileKind::RectangularTube : kind);
        if (kind == ProfileKind::SquareTube) {
            other.texts[2] = other.texts[1]; // the wall
            other.texts[1] = other.texts[0]; // b = a
        }
        const Ending twin = Run([&]() -> long double {
            const NumberReader area = TypedArea(as, other, kind == ProfileKind::RectangularTube);
            if (length)
                return LengthOfWeight(area, other.Reader(first), other.Reader(first + 1)).metres;
            const long double weight =
                WeighProfile(area, other.Reader(first), other.Reader(first + 1), other.Reader(first + 2)).weight;
            if (priced) // read last, as the page reads it: an unreadable price ends both alike
                static_cast<void>(other.Reader(first + 3)());
            return weight;
        });
        // Only where both read every side: a swap changes which unreadable side is quoted.
        // Compared on numbers a shop could type (every readable field 0 or within 1e±100): far
        // outside, the two areas' formulas and the products after them lose their last digits
        // apart, down to the range below the format's normal one, where one may reach zero,
        // which is refused, and the other not.
        for (const std::string& text : fields.texts) {
            try {
                const long double number = std::fabs(TextToNumber(text, fields.separator));
                if (number != 0 && !(number > 1e-100L && number < 1e100L))
                    return 0;
            } catch (...) { // an unreadable field ends both alike
            }
        }
        if (ending.result != twin.result || (ending.result && twin.value != ending.value))
            fuzz::Fail("the same tube typed another way weighs otherwise", described);
    }
    return 0;
}
