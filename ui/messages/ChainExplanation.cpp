#include "messages/ChainExplanation.h"

#include "NumberText.h"

#include <QStringList>

namespace gibomer {

namespace {

QString Number(long double value, char32_t separator)
{
    return QString::fromStdString(NumberToText(value, separator));
}

QString Millimetres(long double value, char32_t separator)
{
    return Number(value, separator) + QStringLiteral(" мм");
}

QString Place(RatioPlace place)
{
    switch (place) {
    case RatioPlace::InRow:
        return {};
    case RatioPlace::InGap:
        return QStringLiteral(" (R/S между строками: K строки ниже)");
    case RatioPlace::BelowTable:
        return QStringLiteral(" (R/S ниже таблицы: K первой строки)");
    }
    return {};
}

} // namespace

QString ChainSettings(LengthMeaning lengths, AngleMeaning angles)
{
    QString text;
    switch (lengths) {
    case LengthMeaning::Outer:
        text = QStringLiteral("наружные размеры");
        break;
    case LengthMeaning::Inner:
        text = QStringLiteral("внутренние размеры");
        break;
    case LengthMeaning::Straight:
        text = QStringLiteral("прямые участки");
        break;
    }
    return text + (angles == AngleMeaning::BetweenFlanges ? QStringLiteral(", угол между полками")
                                                          : QStringLiteral(", угол поворота полки"));
}

QString ChainMarks(const ChainOutcome& chain, char32_t separator)
{
    QStringList marks;
    for (const ChainBend& bend : chain.bends)
        marks << Number(bend.mark, separator);
    return marks.join(QStringLiteral("; ")) + QStringLiteral(" мм");
}

QString ChainExplanation(const ChainOutcome& chain, const ChainBlank& blank, const QString& densityText,
                         char32_t separator)
{
    QStringList lines;
    lines << QStringLiteral("Гибка: ") + ChainSettings(chain.lengths, chain.angles) + QStringLiteral("; S = ") +
                 Millimetres(chain.s, separator) + QStringLiteral(", R = ") + Millimetres(chain.r, separator) +
                 QStringLiteral(".");
    for (std::size_t i = 0; i < chain.flanges.size(); ++i) {
        const ChainFlange& flange = chain.flanges[i];
        lines << QStringLiteral("Полка %1: %2, гибы берут %3, прямой участок %4.")
                     .arg(i + 1)
                     .arg(Millimetres(flange.length, separator), Millimetres(flange.taken, separator),
                          Millimetres(flange.straight, separator));
        if (i == chain.bends.size())
            break;
        const ChainBend& bend = chain.bends[i];
        QString line = QStringLiteral("Гиб %1: %2°").arg(i + 1).arg(Number(bend.angle, separator));
        if (chain.angles == AngleMeaning::BetweenFlanges)
            line += QStringLiteral(" между полками, поворот ") + Number(bend.turned, separator) + QStringLiteral("°");
        line += bend.side == BendSide::Left ? QStringLiteral(", влево") : QStringLiteral(", вправо");
        line += QStringLiteral(", R = ") + Millimetres(bend.r, separator) +
                (bend.ownRadius ? QStringLiteral(" (свой)") : QString());
        if (bend.typedK) {
            line += QStringLiteral(", K = ") + Number(bend.k, separator) +
                    QStringLiteral(" (свой), дуга (K × S + R) × π/2 × ") + Number(bend.turned, separator) +
                    QStringLiteral(" / 90 = ") + Millimetres(bend.arc, separator);
        } else {
            line += QStringLiteral(", R/S = ") + Number(bend.ratio, separator) + QStringLiteral(", строка ") +
                    QString::number(bend.row.row) + QStringLiteral(" таблицы") + Place(bend.row.place) +
                    QStringLiteral(", K = ") + Number(bend.k, separator) + QStringLiteral(", дуга 90° ") +
                    Millimetres(bend.rightAngleArc, separator) + QStringLiteral(", дуга ") +
                    Millimetres(bend.arc, separator);
        }
        if (chain.lengths != LengthMeaning::Straight)
            line += QStringLiteral(", берёт с каждой полки ") + Millimetres(bend.setback, separator);
        line += QStringLiteral("; линия гиба ") + Millimetres(bend.mark, separator) + QStringLiteral(" от края.");
        lines << line;
    }
    lines << QStringLiteral("Развертка: ") + Millimetres(chain.developed, separator) + QStringLiteral(".");
    lines << QStringLiteral("Заготовка: ") + Number(chain.developed, separator) + QStringLiteral(" × ") +
                 Number(blank.width, separator) + QStringLiteral(" = ") + Number(blank.area, separator) +
                 QStringLiteral(" мм².");
    lines << QStringLiteral("Вес: ") + Number(blank.weighing.weight, separator) + QStringLiteral(" кг (") +
                 Number(blank.weighing.count, separator) + QStringLiteral(" шт. по ") +
                 Number(blank.weighing.onePiece, separator) + QStringLiteral(" кг, плотность ") + densityText +
                 QStringLiteral(" г/см³, как лист S × ширина × развертка).");
    lines << QStringLiteral("Разметка линий гиба от первого края: ") + ChainMarks(chain, separator) +
                 QStringLiteral(".");
    return lines.join(u'\n');
}

} // namespace gibomer
