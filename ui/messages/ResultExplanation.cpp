#include "messages/ResultExplanation.h"

#include "MaterialDensities.h"
#include "NumberText.h"

#include <QStringList>

#include <cmath>

namespace gibomer {

namespace {

QString Number(long double value, char32_t separator)
{
    return QString::fromStdString(NumberToText(value, separator));
}

QString RowNumber(std::size_t row)
{
    return QString::number(row);
}

const NeutralLayerRow& TableRow(std::size_t row)
{
    return NeutralLayerTable[row - 1];
}

// "от 0,851 до 1,1"; the last row has no upper bound.
QString Bounds(std::size_t row, char32_t separator)
{
    const NeutralLayerRow& bounds = TableRow(row);
    const QString lower = QStringLiteral("от ") + Number(bounds.lower, separator);
    if (std::isinf(bounds.upper))
        return lower + QStringLiteral(", без верхней границы");
    return lower + QStringLiteral(" до ") + Number(bounds.upper, separator);
}

// A ratio in a gap a hair from a bound reads as the bound itself with 15 digits: say on
// which side of it the ratio lies.
QString HairFromBound(const BendOutcome& bend, const QString& ratio, char32_t separator)
{
    const std::size_t below = bend.neutralLayer.row;
    if (bend.neutralLayer.place != RatioPlace::InGap || below >= NeutralLayerTable.size())
        return {};
    const QString upper = Number(TableRow(below).upper, separator);
    if (ratio == upper)
        return QStringLiteral(" (чуть больше ") + upper + QStringLiteral(")");
    const QString lower = Number(TableRow(below + 1).lower, separator);
    if (ratio == lower)
        return QStringLiteral(" (чуть меньше ") + lower + QStringLiteral(")");
    return {};
}

// R, S and their ratio; the row of the table the ratio fell in, or the gap; K.
QStringList BendLines(const BendOutcome& bend, char32_t separator)
{
    const NeutralLayerPick& pick = bend.neutralLayer;
    const QString ratio = Number(bend.ratio, separator);
    QStringList lines;
    lines << QStringLiteral("R = ") + Number(bend.r, separator) + QStringLiteral(", S = ") + Number(bend.s, separator) +
                 QStringLiteral(", R/S = ") + ratio + HairFromBound(bend, ratio, separator);
    const QString table = QStringLiteral(" таблицы нейтрального слоя");
    const QString bounds = QStringLiteral(": ") + Bounds(pick.row, separator);
    switch (pick.place) {
    case RatioPlace::InRow:
        if (pick.alsoInRow != 0)
            lines << QStringLiteral("R/S на границе строк ") + RowNumber(pick.alsoInRow) + QStringLiteral(" и ") +
                         RowNumber(pick.row) + table + QStringLiteral(", взята строка ") + RowNumber(pick.row) + bounds;
        else
            lines << QStringLiteral("Таблица нейтрального слоя, строка ") + RowNumber(pick.row) + bounds;
        break;
    case RatioPlace::InGap:
        lines << QStringLiteral("R/S в промежутке между строками ") + RowNumber(pick.row) + QStringLiteral(" (до ") +
                     Number(TableRow(pick.row).upper, separator) + QStringLiteral(") и ") + RowNumber(pick.row + 1) +
                     QStringLiteral(" (от ") + Number(TableRow(pick.row + 1).lower, separator) + QStringLiteral(")") +
                     table + QStringLiteral(", взят K строки ") + RowNumber(pick.row) + bounds;
        break;
    case RatioPlace::BelowTable:
        lines << QStringLiteral("R/S меньше нуля, ниже строк") + table + QStringLiteral(", взят K строки ") +
                     RowNumber(pick.row) + bounds;
        break;
    }
    lines << QStringLiteral("K = ") + Number(pick.k, separator);
    return lines;
}

QString ArcFormula(char32_t separator)
{
    return QStringLiteral("(S × K + R) × ") + Number(1.57L, separator);
}

// A term of the hand sum; a negative one in brackets.
QString Term(long double value, char32_t separator)
{
    const QString text = Number(value, separator);
    return value < 0 ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

// Each straight part the blank adds, as the drawing names it, then the bends' arcs together,
// then the sum that makes the length: what to check the blank against the drawing with.
QStringList StraightsAndArcs(const DevelopmentOutcome& development, char32_t separator)
{
    QStringList lines;
    if (development.straightCount == 0)
        return lines;
    QStringList terms;
    for (std::size_t i = 0; i < development.straightCount; ++i) {
        const StraightPart& straight = development.straights[i];
        lines << QString::fromUtf8(straight.name.data(), qsizetype(straight.name.size())) + QStringLiteral(": ") +
                     QString::fromUtf8(straight.formula.data(), qsizetype(straight.formula.size())) +
                     QStringLiteral(" = ") + Number(straight.length, separator);
        terms << Term(straight.length, separator);
    }
    const QString arc = Number(development.bend.arc, separator);
    if (development.bends == 1)
        lines << QStringLiteral("Дуга: ") + arc;
    else
        lines << QStringLiteral("Дуги: ") + Number(development.bends, separator) + QStringLiteral(" × ") + arc +
                     QStringLiteral(" = ") + Number(development.arcs, separator);
    terms << Term(development.arcs, separator);
    lines << QStringLiteral("Развертка: ") + terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") +
                 Number(development.length, separator);
    return lines;
}

} // namespace

QString ArcExplanation(const BendOutcome& bend, char32_t separator)
{
    QStringList lines = BendLines(bend, separator);
    lines << QStringLiteral("Дуга = ") + ArcFormula(separator) + QStringLiteral(" = ") + Number(bend.arc, separator);
    return lines.join(u'\n');
}

QString DevelopmentExplanation(const DevelopmentOutcome& development, char32_t separator)
{
    QStringList lines = BendLines(development.bend, separator);
    const QString arc = Number(development.bend.arc, separator);
    if (development.bends == 0)
        lines << QStringLiteral("Гибов: 0, дуга ") + arc + QStringLiteral(" в длину кольца не входит");
    else
        lines << QStringLiteral("Гибов: ") + Number(development.bends, separator) +
                     (development.bends == 1 ? QStringLiteral(", дуга = ") : QStringLiteral(", дуга каждого = ")) +
                     ArcFormula(separator) + QStringLiteral(" = ") + arc;
    lines << StraightsAndArcs(development, separator);
    return lines.join(u'\n');
}

namespace {

// "Плотность: 7,85 г/см³ (Сталь)": the density read, and the materials whose choice writes
// the very text it was read from.
QString DensityLine(long double value, const QString& densityText, char32_t separator)
{
    QString density = QStringLiteral("Плотность: ") + Number(value, separator) + QStringLiteral(" г/см³");
    QStringList names;
    for (const MaterialDensity* material : MaterialsWrittenAs(densityText.toStdString(), separator))
        names << QString::fromUtf8(material->caption.data(), qsizetype(material->caption.size()));
    if (!names.isEmpty())
        density += QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(")");
    return density;
}

// The section's area in cm², as the standards tabulate it, from the mm² worked out.
QString AreaLine(long double squareMillimetres, char32_t separator)
{
    return QStringLiteral("Площадь сечения: ") + Number(squareMillimetres / 100, separator) + QStringLiteral(" см²");
}

} // namespace

QString WeightExplanation(const Weighing& weighing, const QString& densityText, char32_t separator)
{
    QStringList lines{DensityLine(weighing.density, densityText, separator)};
    if (weighing.count != 1)
        lines << QStringLiteral("Вес одной штуки: ") + Number(weighing.onePiece, separator) +
                     QStringLiteral(" кг, количество: ") + Number(weighing.count, separator);
    return lines.join(u'\n');
}

QString ProfileWeightExplanation(const ProfileWeighing& weighing, const QString& size, const QString& tabulatedMass,
                                 const QString& densityText, char32_t separator)
{
    QString metre = QStringLiteral("Масса 1 м: ") + Number(weighing.perMetre, separator) + QStringLiteral(" кг");
    if (!tabulatedMass.isEmpty()) {
        // The table's figure, with the separator results are written with.
        QString tabulated = tabulatedMass;
        tabulated.replace(u'.', QString::fromUcs4(&separator, 1));
        metre += QStringLiteral(" (по таблице стандарта для стали: ") + tabulated + QStringLiteral(" кг)");
    }
    const QStringList lines{size, AreaLine(weighing.area, separator),
                            DensityLine(weighing.density, densityText, separator), metre,
                            QStringLiteral("Вес одной штуки: ") + Number(weighing.onePiece, separator) +
                                QStringLiteral(" кг, количество: ") + Number(weighing.count, separator)};
    return lines.join(u'\n');
}

QString ProfileLengthExplanation(const ProfileLength& length, const QString& size, const QString& densityText,
                                 char32_t separator)
{
    const QStringList lines{size, AreaLine(length.area, separator), DensityLine(length.density, densityText, separator),
                            QStringLiteral("Масса 1 м: ") + Number(length.perMetre, separator) + QStringLiteral(" кг"),
                            QStringLiteral("Вес: ") + Number(length.weight, separator) + QStringLiteral(" кг")};
    return lines.join(u'\n');
}

} // namespace gibomer
