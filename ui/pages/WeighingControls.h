#pragma once
// The type and the controls of the two weighing pages (the weight page and the profile page),
// which look alike: panel titles in red "Comic Sans MS", captions and fields in 16 px
// "MS Sans Serif", units in the window's font, results in red, bold and underlined.
#include "widgets/Controls.h"
#include "widgets/ResultCaption.h"

#include <QFont>
#include <QLabel>

namespace gibomer {

QFont WeighingTitleFont();
QFont WeighingCaptionFont();
QFont WeighingResultFont();

// A panel's title, red.
QLabel* WeighingTitle(QWidget* panel, const char* name, const QString& text, int left, int top);
// A field's caption.
QLabel* WeighingCaption(QWidget* panel, const char* name, const QString& text, int left, int top);
// A unit caption, in the window's font.
QLabel* WeighingUnit(QWidget* panel, const char* name, const QString& text, int left, int top);
// A field in the captions' type.
LineEdit* WeighingField(QWidget* panel, const char* name, const QString& text, const QRect& place);
// A weight result: shrinks in its place down to 12 px; a result even longer takes the whole
// row inside its panel, over the row's caption, at 12 px or more.
ResultCaption* WeighingResult(QWidget* panel, const char* name, int left, int top);
// A panel of a weighing page: sunk inside, raised outside.
BevelPanel* WeighingPanel(QWidget* page, const char* name, const QRect& place);

} // namespace gibomer
