#pragma once
// The page "Гибка"'s drawing of the part as typed: drawn to scale from its flat parts, arcs,
// radii and thickness, the sheet as a blue double line, each flange's length and each bend's
// angle named as typed, the two settings written under it. A flange too short for its bends is
// drawn red. Drawn with QPainter at whatever scale the screen has, so it stays sharp.
#include "BendChain.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace gibomer {

// What the drawing shows: the part worked out from the fields (as far as they could be read)
// and the texts to name it with.
struct ChainPicture {
    bool drawable = false;
    ChainOutcome chain;
    QStringList flangeTexts;
    QStringList angleTexts;
    QStringList ownRadiusTexts; // empty where the bend takes the part's R
    QString thicknessText;
    QString radiusText;
    QString settings; // the two settings in words
    QString note;     // why nothing is drawn, or empty
};

class ChainDrawing : public QWidget {
public:
    ChainDrawing(QWidget* parent, const QRect& place);

    void Show(ChainPicture picture);
    const ChainPicture& Picture() const { return picture_; }

    // The blue of the sheet and the red of a flange too short, for the tests that read pixels.
    static QColor SheetColour();
    static QColor ShortColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChainPicture picture_;
};

} // namespace gibomer
