#include "CutListReport.h"

#include "Extended.h"
#include "NumberText.h"
#include "RoundedDecimals.h"

namespace gibomer {

CutListWeights WeighCutList(const CuttingPlan& plan, long double metreMass, std::optional<long double> pricePerTonne)
{
    CalculationModeScope mode;
    const Extended mass = metreMass;
    CutListWeights weights;
    weights.stock = (mass * static_cast<long double>(plan.stockUsed) / 1000).value();
    weights.parts = (mass * static_cast<long double>(plan.partsLength) / 1000).value();
    if (pricePerTonne)
        weights.cost = (Extended(weights.stock) / 1000 * *pricePerTonne).value();
    return weights;
}

std::string OptimalityText(const CuttingJob& job, const CuttingPlan& plan)
{
    if (plan.Optimal())
        return "оптимально";
    const Millimetres over = plan.stockUsed - plan.bound;
    if (job.stock.size() == 1) {
        const Millimetres length = job.stock.front().length;
        return "не хуже оптимума на " + std::to_string((over + length - 1) / length) + " шт.";
    }
    return "не хуже оптимума на " + std::to_string(over) + " мм";
}

std::string WastePercentText(const CuttingPlan& plan, char32_t separator)
{
    if (plan.stockUsed <= 0)
        return "0";
    // Hundredths of a per cent, rounded half up, in integers.
    const long long hundredths = (plan.Waste() * 20000 / plan.stockUsed + 1) / 2;
    std::string text = std::to_string(hundredths / 100) + Utf8(separator);
    const long long rest = hundredths % 100;
    text += (rest < 10 ? "0" : "") + std::to_string(rest);
    return text;
}

std::string PiecesText(const CuttingPattern& pattern)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.pieces.size();) {
        std::size_t j = i;
        while (j < pattern.pieces.size() && pattern.pieces[j] == pattern.pieces[i])
            ++j;
        if (!text.empty())
            text += " + ";
        if (j - i > 1)
            text += std::to_string(j - i) + " × ";
        text += std::to_string(pattern.pieces[i]);
        i = j;
    }
    return text;
}

std::vector<std::string> CutListLines(const CuttingJob& job, const CuttingPlan& plan, const std::string& stockName,
                                      const CutListPrices& prices, char32_t separator)
{
    std::vector<std::string> lines;
    lines.push_back("Раскрой: " + stockName + ", рез " + std::to_string(job.kerf) + " мм, торцовка " +
                    std::to_string(job.trim) + " мм");
    std::string bars = "Заготовки:";
    for (std::size_t k = 0; k < job.stock.size(); ++k)
        if (const int count = plan.Bars(k); count > 0)
            bars += " " + std::to_string(job.stock[k].length) + " мм × " + std::to_string(count) + " шт.;";
    bars.pop_back();
    lines.push_back(bars);
    for (const CuttingPattern& pattern : plan.patterns)
        lines.push_back(std::to_string(pattern.bars) + " × " + std::to_string(job.stock[pattern.stock].length) +
                        " мм: " + PiecesText(pattern) + "; остаток " + std::to_string(pattern.leftover) + " мм");
    lines.push_back("Детали " + std::to_string(plan.partsLength) + " мм, заготовки " + std::to_string(plan.stockUsed) +
                    " мм, отходы " + std::to_string(plan.Waste()) + " мм (" + WastePercentText(plan, separator) +
                    "\u00a0%)"); // a line is never broken between the number and its sign
    if (prices.metreMass) {
        const CutListWeights weights = WeighCutList(plan, *prices.metreMass, prices.pricePerTonne);
        // To the gram and the kopeck, each rounded once from the exact value, as "Сортамент" shows them.
        std::string line = "Масса заготовок " + RoundedText(weights.stock, 3, separator) + " кг, деталей " +
                           RoundedText(weights.parts, 3, separator) + " кг";
        if (weights.cost)
            line += "; стоимость " + RoundedText(*weights.cost, 2, separator) + " руб. по " +
                    NumberToText(*prices.pricePerTonne, separator) + " за т";
        lines.push_back(line);
    }
    lines.push_back(OptimalityText(job, plan) +
                    (plan.Optimal() ? "" : " (нижняя граница " + std::to_string(plan.bound) + " мм)"));
    return lines;
}

} // namespace gibomer
