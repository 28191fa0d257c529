#pragma once
// A window's own title bar, for a desktop where the window has to draw one itself: the title
// and a close box as the only button, since every window of the program has one fixed size.
// Pressing the bar and dragging moves the window (the window system moves it, as it does with
// a title bar of its own); a double click on it changes nothing. The bar spans the top of its
// window and follows the window's width, its title and whether it is the active window.
#include <QWidget>

class QAbstractButton;

namespace gibomer {

class TitleBar : public QWidget {
    Q_OBJECT

public:
    // The bar's height in the window's pixels: the classic caption's 18 and a pixel of the
    // window's edge above and below it.
    static constexpr int Height = 20;

    explicit TitleBar(QWidget& window);

    QAbstractButton* CloseBox() const { return closeBox_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FollowWindowWidth();

    QWidget& window_;
    QAbstractButton* closeBox_;
};

} // namespace gibomer
