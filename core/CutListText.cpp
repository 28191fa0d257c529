#include "CutListText.h"

#include "CalcErrors.h"
#include "NumberText.h"

#include <cmath>

namespace gibomer {

long long WholeNumber(const std::string& text, char32_t separator, const std::string& must, long long least,
                      long long most)
{
    const long double value = TextToNumber(text, separator);
    if (value != std::floor(value) || value < static_cast<long double>(least) || value > static_cast<long double>(most))
        throw CuttingJobError(must + " целым числом от " + std::to_string(least) + " до " + std::to_string(most));
    return static_cast<long long>(value);
}

namespace {

// Runs a row's reading; a conversion error gets the row's number in front of its message.
template <typename Read> auto InRow(const std::string& prefix, std::size_t row, Read read)
{
    try {
        return read();
    } catch (const ConversionError& error) {
        throw CalcError(prefix + std::to_string(row + 1) + ": " + error.message());
    }
}

bool Empty(const RowTexts& row)
{
    return row.length.empty() && row.count.empty();
}

} // namespace

std::vector<PartRequest> ReadParts(const std::vector<RowTexts>& rows, char32_t separator)
{
    std::vector<PartRequest> parts;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (Empty(rows[row]))
            continue;
        const std::string where = "Строка " + std::to_string(row + 1) + ": ";
        parts.push_back(InRow("Строка ", row, [&] {
            const Millimetres length =
                WholeNumber(rows[row].length, separator, where + "длина детали в мм должна быть", 1, LongestCutLength);
            const auto count = static_cast<int>(
                WholeNumber(rows[row].count, separator, where + "количество деталей должно быть", 1, LargestCutCount));
            return PartRequest{length, count};
        }));
    }
    return parts;
}

std::vector<StockBar> ReadStock(const std::vector<RowTexts>& rows, char32_t separator)
{
    std::vector<StockBar> stock;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (Empty(rows[row]))
            continue;
        const std::string where = "Заготовка, строка " + std::to_string(row + 1) + ": ";
        stock.push_back(InRow("Заготовка, строка ", row, [&] {
            StockBar bar;
            bar.length =
                WholeNumber(rows[row].length, separator, where + "длина в мм должна быть", 1, LongestCutLength);
            if (!rows[row].count.empty())
                bar.onHand = static_cast<int>(
                    WholeNumber(rows[row].count, separator, where + "число на складе должно быть", 0, LargestCutCount));
            return bar;
        }));
    }
    return stock;
}

std::vector<RowTexts> PastedRows(std::string_view text)
{
    std::vector<RowTexts> rows;
    std::size_t line = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string row(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++line;
        std::erase(row, '\r');
        if (row.empty())
            continue;
        const std::size_t tab = row.find('\t');
        if (tab == std::string::npos || row.find('\t', tab + 1) != std::string::npos)
            throw CuttingJobError("Строка " + std::to_string(line) +
                                  " вставки: нужны два столбца, длина и количество, через табуляцию");
        rows.push_back({row.substr(0, tab), row.substr(tab + 1)});
    }
    return rows;
}

} // namespace gibomer
