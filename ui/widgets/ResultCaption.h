#pragma once
// A result caption: red text that grows to the right from its left edge. Its text can be
// selected with the mouse, and its right-click menu "Копировать" copies the whole result;
// it takes no Tab stop.
//
// A result is always shown whole, never cut and never smaller than its floor: a cut
// "1,23456789012346E15" reads as a wrong number, and a comma drawn a few pixels high cannot
// be told from a point. Where the text fits its place at the caption's own font, it stands
// there. Otherwise the caption shrinks in its place down to the place's floor; where even
// that does not fit, it moves to its overflow place, from which the text may run to the
// parent's right edge, at the largest size that fits there, never below the overflow floor.
// Captions of the parent that the result covers meanwhile are hidden (so that no stray part
// of a unit "кг." stands next to the number), and shown again once it has left them.
//
// For a screen reader the caption is static text named by what it gives and the result it
// shows: "Лист, результат, кг: 31,4". Static text has neither a text nor a value for
// assistive technology, only its name, so each result written sends the name's change (on
// Linux the AT-SPI bridge passes that on as the object's accessible-name change, which
// screen readers read out for static text); the same result written again is sent again,
// as the answer to the button pressed.
//
// The caption is not a QLabel: setText() below is the only way to write a result, so that
// no result can skip the fitting or the announcement.
#include <QFont>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace gibomer {

// Where a result caption may stand and how small its text may get (pixel sizes of the
// caption's font; positions in the parent's coordinates).
struct ResultPlaces {
    QPoint place;      // top-left corner when the text fits at full size
    int placeFloor;    // it shrinks there down to this size (the full size: it never shrinks there)
    QPoint overflow;   // top-left corner when it does not fit its place even at placeFloor
    int overflowFloor; // the smallest size at the overflow place
};

class ResultCaption : public QWidget {
    Q_OBJECT
public:
    ResultCaption(QWidget* parent, const char* name, const QString& text, const ResultPlaces& places, const QFont& font,
                  const QColor& colour);

    // Shows a result: replaces the text, fits it as above and announces it. A result shown
    // rounded gives its whole value to "Копировать".
    void setText(const QString& text);
    void setText(const QString& shown, const QString& whole);
    QString text() const;
    // The whole value of the result shown, as "Копировать" gives it.
    const QString& WholeText() const { return whole_; }

    // What the caption gives, for its accessible name ("Лист, результат, кг"); without one
    // the accessible name is the text alone. A description, where the caption has one of its
    // own, is what screen readers read first of every explanation.
    void SetAccessiblePurpose(const QString& purpose, const QString& description = {});
    const QString& AccessiblePurpose() const { return purpose_; }

    // How the result shown was reached: the tooltip, and the description for screen readers
    // after the caption's own.
    void ShowExplanation(const QString& explanation);

    // The font the caption is drawn with when its text fits its place, and the one it is
    // drawn with now.
    const QFont& FullFont() const { return fullFont_; }
    QFont TextFont() const;
    const ResultPlaces& Places() const { return places_; }

    // The width the text may take from a left edge at x: to the right edge of the parent's
    // contents (inside its frame).
    int RoomFrom(int x) const;

    QSize sizeHint() const override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    // Draws the text at the given size with its top-left corner at the given place.
    void Show(int pixelSize, QPoint at);
    void UncoverAndCover();
    // Names the caption after its purpose and text, and announces the name.
    void Announce();

    QLabel* label_;
    ResultPlaces places_;
    QFont fullFont_;
    QString whole_;
    QString purpose_;
    QString description_;
    QList<QPointer<QWidget>> covered_;
};

} // namespace gibomer
