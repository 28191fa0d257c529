#include "ProfileTables.h"

#include "CalcErrors.h"
#include "Extended.h"
#include "NumberText.h"
#include "ProfileKinds.h"
#include "ProfileSections.h"

#include <algorithm>
#include <optional>

namespace gibomer {

namespace {

// The compiled-in texts of core/profiles/, written by the build (ProfileTexts.inc).
// clang-format off
constexpr ProfileTableText Texts[] = {
#include "ProfileTexts.inc"
};
// clang-format on

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
            ++end;
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// A dimension as the table writes it, with the point, as the standards write it in a
// designation, with the comma: "1.5" → "1,5". A designation is a name, the same whatever the
// decimal separator in force.
std::string AsTheStandardWritesIt(std::string_view number)
{
    std::string shown(number);
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
}

// The series a designation written out names: its capital letters between the number (with
// its lower-case "а" or "б" of a heavier size) and the series' own number: "20Б1" → "Б",
// "30ДБ2" → "ДБ", "16аП" → "П", "10" → none.
std::string SeriesOf(std::string_view designation)
{
    std::size_t at = 0;
    while (at < designation.size() && designation[at] >= '0' && designation[at] <= '9')
        ++at;
    for (const std::string_view lower : {std::string_view("а"), std::string_view("б")})
        if (designation.substr(at, lower.size()) == lower)
            at += lower.size();
    std::size_t end = designation.size();
    while (end > at && designation[end - 1] >= '0' && designation[end - 1] <= '9')
        --end;
    return std::string(designation.substr(at, end - at));
}

// A series of water-gas pipe as the table names it, in the standard's words; none for a word
// that names no series.
std::string SeriesName(std::string_view word)
{
    if (word == "light")
        return "лёгкая";
    if (word == "ordinary")
        return "обыкновенная";
    if (word == "reinforced" || word == "heavy")
        return "усиленная";
    return {};
}

class TableReader {
public:
    std::vector<ProfileSize> Read(std::string_view text)
    {
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            ++line_;
            Line(text.substr(start, end - start));
            start = end + 1;
        }
        // The galvanized pipes after the black ones, in their order.
        for (ProfileSize& size : galvanizedSizes_)
            sizes_.push_back(std::move(size));
        return std::move(sizes_);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw ProfileTableError("line " + std::to_string(line_) + ": " + what);
    }

    long double Number(std::string_view word) const
    {
        try {
            return TextToNumber(word, PointSeparator);
        } catch (const ConversionError&) {
            Fail("'" + std::string(word) + "' is no number");
        }
    }

    void Line(std::string_view line)
    {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words.front().front() == '#')
            return;
        const std::string_view first = words.front();
        if (first == "source")
            Source(line);
        else if (first == "kind")
            Kind(words);
        else if (first == "slope")
            Slope(words);
        else if (first == "columns")
            Columns(words);
        else if (first == "galvanized")
            Galvanized(words);
        else
            Size(words);
    }

    void Source(std::string_view line)
    {
        source_ = std::string(line.substr(line.find("source") + 6));
        source_.erase(0, source_.find_first_not_of(" \t"));
    }

    void Kind(const std::vector<std::string_view>& words)
    {
        if (words.size() != 2)
            Fail("a kind is one word");
        for (const KindDescription& known : KindDescriptions())
            if (known.word == words[1])
                kind_ = known.kind;
        if (!kind_)
            Fail("unknown kind '" + std::string(words[1]) + "'");
    }

    void Slope(const std::vector<std::string_view>& words)
    {
        if (words.size() != 2)
            Fail("a slope is one number");
        if (!kind_ || !Describe(*kind_).flanges)
            Fail("a slope for a kind without flanges");
        slope_ = Number(words[1]);
        if (!FilletsKnownFor(*slope_))
            Fail("no fillets are known for the slope " + std::string(words[1]));
    }

    // The standard's rule for galvanized pipe: each size of the table follows once more,
    // galvanized, its mass the black pipe's times the factor.
    void Galvanized(const std::vector<std::string_view>& words)
    {
        if (words.size() != 2)
            Fail("a galvanized rule is one number");
        if (!kind_ || *kind_ != ProfileKind::WaterGasPipe)
            Fail("a galvanized rule for a kind that is not galvanized");
        galvanized_ = Number(words[1]);
    }

    void Columns(const std::vector<std::string_view>& words)
    {
        if (!kind_)
            Fail("columns before the kind");
        columns_.assign(words.begin() + 1, words.end());
        const auto& sets = Describe(*kind_).columns;
        if (std::find(sets.begin(), sets.end(), columns_) == sets.end())
            Fail("these are not the columns of its kind");
    }

    void Size(const std::vector<std::string_view>& words)
    {
        if (columns_.empty())
            Fail("a size before the columns");
        if (source_.empty())
            Fail("a size before the source");
        bool standardOfItsKind = false;
        for (const std::string_view standard : Describe(*kind_).standards)
            standardOfItsKind |= source_.rfind(standard, 0) == 0 &&
                                 (source_.size() == standard.size() || source_[standard.size()] == ',');
        if (!standardOfItsKind)
            Fail("the source is no standard of its kind");
        // A flanged profile's area depends on its flanges' slope: the table must say it, even
        // where it is 0.
        const KindDescription& kind = Describe(*kind_);
        if (kind.flanges && !slope_)
            Fail("a size before the slope of its flanges");
        std::vector<std::string_view> values = words;
        const bool agreement = values.size() == columns_.size() + 1 && values.back() == "agreement";
        if (agreement)
            values.pop_back();
        if (values.size() != columns_.size())
            Fail("a size with " + std::to_string(values.size()) + " values for " + std::to_string(columns_.size()) +
                 " columns");
        ProfileSize size;
        size.kind = *kind_;
        size.source = source_;
        size.slope = slope_.value_or(0);
        size.line = line_;
        size.agreement = agreement;
        const bool rootRadiusOnly = std::find(columns_.begin(), columns_.end(), "R") == columns_.end();
        std::vector<std::pair<std::string_view, std::string>> written; // each column's text
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            const std::string_view name = columns_[column];
            const std::string_view word = values[column];
            if (name == "name") {
                size.designation = std::string(word);
                size.series = SeriesOf(word);
                continue;
            }
            if (name == "series") {
                size.series = SeriesName(word);
                if (size.series.empty())
                    Fail("no series '" + std::string(word) + "'");
                continue;
            }
            const long double value = Number(word);
            if (name == "mass") {
                size.mass = std::string(word);
                continue;
            }
            written.emplace_back(name, AsTheStandardWritesIt(word));
            // The nominal bore is the standard's Ду.
            size.dimensions.emplace_back(name == "Dn" ? std::string("Ду") : std::string(name), value);
            if (name == "a" || name == "B")
                size.a = value;
            else if (name == "b")
                size.b = value;
            else if (name == "h")
                size.h = value;
            else if (name == "s")
                size.s = value;
            else if (name == "t")
                size.t = value;
            else if (name == "R" || (name == "r" && rootRadiusOnly))
                size.R = value;
            else if (name == "r")
                size.r = value;
            else if (name == "D")
                size.D = value;
            else if (name == "d")
                size.d = value;
        }
        Complete(size, kind, written);
        sizes_.push_back(size);
        if (galvanized_) {
            // Its mass is not the table's: nothing to hold it to but the rule.
            size.galvanized = *galvanized_;
            size.designation += " оцинк.";
            size.series += ", оцинкованная";
            size.mass.clear();
            galvanizedSizes_.push_back(std::move(size));
        }
    }

    // A square's second side is its first, an equal angle's first flange its second; a
    // designation not written out is made by the kind's form from the columns' texts.
    void Complete(ProfileSize& size, const KindDescription& kind,
                  const std::vector<std::pair<std::string_view, std::string>>& written) const
    {
        if (kind.kind == ProfileKind::SquareBar || kind.kind == ProfileKind::SquareTube)
            size.b = size.a;
        if (kind.kind == ProfileKind::EqualAngle)
            size.a = size.b;
        // A pipe's inner diameter, which the shop looks for beside its outer one and wall.
        if (size.D != 0 && size.s != 0)
            size.dimensions.emplace_back("d", (Extended(size.D) - Extended(size.s) * 2).value());
        if (kind.designation.empty())
            return;
        std::string designation;
        std::size_t at = 0;
        const std::string_view times = "×";
        while (at <= kind.designation.size()) {
            const std::size_t end = std::min(kind.designation.find(times, at), kind.designation.size());
            const std::string_view column = kind.designation.substr(at, end - at);
            const auto found = std::find_if(written.begin(), written.end(),
                                            [column](const auto& text) { return text.first == column; });
            if (found == written.end())
                Fail("no column " + std::string(column) + " for the designation");
            if (!designation.empty())
                designation += times;
            designation += found->second;
            at = end + times.size();
        }
        size.designation = std::move(designation);
    }

    std::size_t line_ = 0;
    std::string source_;
    std::optional<ProfileKind> kind_;
    std::optional<long double> slope_;
    std::optional<long double> galvanized_;
    std::vector<std::string_view> columns_;
    std::vector<ProfileSize> sizes_;
    std::vector<ProfileSize> galvanizedSizes_;
};

} // namespace

std::vector<ProfileSize> ReadProfileTable(std::string_view text)
{
    return TableReader().Read(text);
}

std::span<const ProfileTableText> ProfileTableTexts()
{
    return Texts;
}

std::vector<ProfileSize> ProfileSizes(ProfileKind kind)
{
    std::vector<ProfileSize> sizes;
    for (const ProfileTableText& table : Texts) {
        std::vector<ProfileSize> read = ReadProfileTable(table.text);
        for (ProfileSize& size : read)
            if (size.kind == kind)
                sizes.push_back(std::move(size));
    }
    return sizes;
}

} // namespace gibomer
