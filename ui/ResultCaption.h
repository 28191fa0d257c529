#pragma once
// A result caption: red text that sizes itself to its text, growing to the right from its
// left edge. Its text can be selected with the mouse and copied. A result must never be cut
// off (a cut "1,23456789012346E15" reads as a wrong number), so where the text would pass
// the right edge of the caption's parent, the caption shrinks its font's pixel size until
// the text fits, keeping its left edge, font family, style and colour.
//
// For a screen reader the caption is named by what it gives and the result it shows:
// "Лист, результат, кг: 31,4". A label has neither a text nor a value for assistive
// technology, only its name, so each result written sends the name's change (on Linux the
// AT-SPI bridge passes that on as the object's accessible-name change, which screen readers
// read out for static text); the same result written again is sent again, as the answer to
// the button pressed.
#include <QFont>
#include <QLabel>

namespace gibomer {

class ResultCaption : public QLabel {
    Q_OBJECT
public:
    ResultCaption(QWidget* parent, const char* name, const QString& text, int left, int top,
                  const QFont& font, const QColor& colour);

    // Replaces the text and sizes the caption to it. Hides QLabel::setText: results are
    // written through a ResultCaption pointer.
    void setText(const QString& text);

    // What the caption gives, for its accessible name ("Лист, результат, кг"); without one
    // the accessible name is the text alone, as for any label.
    void SetAccessiblePurpose(const QString& purpose);
    const QString& AccessiblePurpose() const { return purpose_; }

    // The font the caption is drawn with when its text fits.
    const QFont& FullFont() const { return fullFont_; }

    // The width the text may take: from the caption's left edge to the right edge of the
    // parent's contents (inside its frame).
    int Room() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    // Names the caption after its purpose and text, and announces the name.
    void Announce();

    QFont fullFont_;
    QString purpose_;
    bool fitting_ = false;
    // What the caption was last fitted for.
    QString fittedText_;
    int fittedRoom_ = -1;
};

} // namespace gibomer
