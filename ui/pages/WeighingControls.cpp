/*
 * Supplies the fonts and control makers shared by the weight and profile pages, so that a change
 * of look here reaches both. The makers wrap the general Make functions and add a fixed font,
 * colour or bevel.
 */
#include "pages/WeighingControls.h"

#include "look/Fonts.h"
#include "look/Red.h"

namespace gibomer {

QFont WeighingTitleFont()
{
    return UiFont(ComicFamily, 16);
}

QFont WeighingCaptionFont()
{
    return UiFont(SansSerifFamily, 16);
}

QFont WeighingResultFont()
{
    return UiFont(SansSerifFamily, 16, FontStyle::Bold | FontStyle::Underline);
}

QLabel* WeighingTitle(QWidget* panel, const char* name, const QString& text, int left, int top)
{
    QLabel* title = MakeCaption(panel, name, text, left, top, WeighingTitleFont());
    SetTextColour(title, Red);
    return title;
}

QLabel* WeighingCaption(QWidget* panel, const char* name, const QString& text, int left, int top)
{
    return MakeCaption(panel, name, text, left, top, WeighingCaptionFont());
}

QLabel* WeighingUnit(QWidget* panel, const char* name, const QString& text, int left, int top)
{
    // Takes the font the panel has at this moment, which is why both pages set theirs in the
    // constructor, before any panel exists.
    return MakeCaption(panel, name, text, left, top, panel->font());
}

LineEdit* WeighingField(QWidget* panel, const char* name, const QString& text, const QRect& place)
{
    return MakeField(panel, name, text, place, WeighingCaptionFont());
}

ResultCaption* WeighingResult(QWidget* panel, const char* name, int left, int top)
{
    // The second place keeps the row's top but starts at the panel's left edge.
    const ResultPlaces places{{left, top}, 12, {panel->contentsRect().left(), top}, 12};
    return new ResultCaption(panel, name, QStringLiteral("0"), places, WeighingResultFont(), Red);
}

BevelPanel* WeighingPanel(QWidget* page, const char* name, const QRect& place)
{
    return MakePanel(page, name, place, BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Raised);
}

} // namespace gibomer
