#pragma once
// The cut list's fields and rows as texts: each number read by TextToNumber with the window's
// separator and then held to whole millimetres or whole pieces; a list pasted from a
// spreadsheet is split into its rows, two columns separated by a tab. An error names the row.
#include "CuttingStock.h"

#include <string>
#include <string_view>
#include <vector>

namespace gibomer {

// A whole number from a field: the conversion error for a text that is no number, and for one
// that is not whole or lies outside [least, most] a CuttingJobError, `must` (what the field
// must be, "Ширина реза должна быть") followed by " целым числом от least до most".
long long WholeNumber(const std::string& text, char32_t separator, const std::string& must, long long least,
                      long long most);

// Two texts of a row: a length and a count (or, for stock, a count on hand that may be empty).
struct RowTexts {
    std::string length;
    std::string count;
};

// The parts from their rows; a row whose two texts are both empty is skipped. A text that is
// no number gives "Строка N: " and the conversion error's message (the stock's rows
// "Заготовка, строка N: ").
std::vector<PartRequest> ReadParts(const std::vector<RowTexts>& rows, char32_t separator);

// The stock lengths from their rows; an empty count means as many as needed.
std::vector<StockBar> ReadStock(const std::vector<RowTexts>& rows, char32_t separator);

// A spreadsheet's copied cells: a row a line (a closing line break and carriage returns are
// dropped), two columns separated by one tab. An empty line is skipped; any other line
// without exactly two columns is an error naming it.
std::vector<RowTexts> PastedRows(std::string_view text);

} // namespace gibomer
