#pragma once
// A result caption: red text that sizes itself to its text, growing to the right from its
// left edge. Its text can be selected with the mouse and copied. A result must never be cut
// off (a cut "1,23456789012346E15" reads as a wrong number), so where the text would pass
// the right edge of the caption's parent, the caption shrinks its font's pixel size until
// the text fits, keeping its left edge, font family, style and colour.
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

    QFont fullFont_;
    bool fitting_ = false;
    // What the caption was last fitted for.
    QString fittedText_;
    int fittedRoom_ = -1;
};

} // namespace gibomer
