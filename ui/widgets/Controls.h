#pragma once
// The plain controls the windows are built from, with the behaviour the shop's windows
// have always had: panels with bevels, push buttons that Enter presses, edit fields that
// may or may not select their text when entered by the keyboard, and self-sizing captions.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class QColor;
class QFont;

namespace gibomer {

// A panel: a plain area framed by up to two one-pixel bevels, the outer one drawn first.
// Its children are placed relative to its top-left corner, bevels included.
class BevelPanel : public QWidget {
public:
    enum class Bevel { None, Lowered, Raised };

    BevelPanel(QWidget* parent, Bevel outer, Bevel inner);

    Bevel Outer() const { return outer_; }
    Bevel Inner() const { return inner_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_;
    Bevel inner_;
};

// A push button that Enter (as well as Space) presses while it has the focus. It is never
// a default button: Enter elsewhere presses nothing.
class PushButton : public QPushButton {
public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A radio button that responds to the mouse anywhere in its box, as the classic ones do,
// not only on its indicator and caption.
class RadioButton : public QRadioButton {
public:
    explicit RadioButton(const QString& text, QWidget* parent = nullptr) : QRadioButton(text, parent) {}

protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

// What the numeric keypad's decimal key types in the edit fields inside it (a page that reads
// its fields' numbers with a decimal separator): that separator.
class DecimalSeparatorSource {
public:
    virtual char32_t TypedSeparator() const = 0;

protected:
    ~DecimalSeparatorSource() = default;
};

// A single-line edit field. By default it selects its whole text when the keyboard brings
// the focus to it; with auto-select off the caret stays where it was and nothing is selected.
// A flat frame is one pixel in the shadow colour instead of the sunken frame.
// The numeric keypad's decimal key types the separator of the DecimalSeparatorSource the
// field is in, whichever "." or "," the keyboard layout gives that key: the keypad has one
// decimal key, and a user who types a number on it means the number's separator by it (a
// Latin layout gives "." under Russian settings, where "2.5" cannot be read). Every other
// key, the main keyboard's "." and "," among them, and every pasted text reach the field as
// they are.
class LineEdit : public QLineEdit {
public:
    explicit LineEdit(const QString& text, QWidget* parent = nullptr);

    void SetAutoSelect(bool on) { autoSelect_ = on; }
    bool AutoSelect() const { return autoSelect_; }
    void SetFlatFrame(bool on);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool autoSelect_ = true;
    bool flatFrame_ = false;
};

// Sets the colour that a control draws its text in.
void SetTextColour(QWidget* widget, const QColor& colour);

// A caption of plain text that sizes itself to its text, top-left at the given point.
QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, int left, int top, const QFont& font);

// An edit field with its initial text at the given place.
LineEdit* MakeField(QWidget* parent, const char* name, const QString& text, const QRect& geometry, const QFont& font);

// A push button at the given place, in the window's font.
PushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry);

// A panel at the given place.
BevelPanel* MakePanel(QWidget* parent, const char* name, const QRect& geometry, BevelPanel::Bevel outer,
                      BevelPanel::Bevel inner);

} // namespace gibomer
