#include "look/Look.h"

#include "Drawings.h"
#include "look/ToolkitTranslations.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace gibomer {

QIcon ProgramIcon()
{
    // The drawing for every size, and the hand-made 32 px picture where exactly that size is
    // asked for (at a pixel ratio of 1); without the drawing, its pictures at the other sizes.
    // Each is left out where the resources lack it.
    QIcon icon;
    const QString vector = QString::fromLatin1(kIconSvg);
    const QString small = QString::fromLatin1(kIconPng);
    const bool drawing = QFile::exists(vector);
    if (drawing)
        icon.addFile(vector);
    if (QFile::exists(small))
        icon.addFile(small, QSize(kIconSize, kIconSize));
    if (drawing)
        return icon;
    for (const int size : kIconDrawnSizes) {
        const QString drawn = QStringLiteral(":/icon/gibomer-%1.png").arg(size);
        if (QFile::exists(drawn))
            icon.addFile(drawn, QSize(size, size));
    }
    return icon;
}

namespace {

// One role's colour when enabled (active and inactive windows alike) and when disabled.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

// The windows' colours: black text on the light grey face, white fields, the blue selection.
// Every role is given, so nothing is left for a desktop's colour scheme to fill in.
// These are the toolkit's own light colours, written out: the styles' standardPalette() is no
// fixed source, since under a dark GTK theme even the Fusion style's follows the desktop.
// clang-format off
constexpr RoleColours ClassicColours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
// clang-format on

QPalette ClassicPalette()
{
    QPalette palette;
    for (const RoleColours& colours : ClassicColours) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, colours.role, QColor::fromRgba(colours.enabled));
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

} // namespace

void SetUpLook()
{
    // Raised buttons, sunken fields and classic radio buttons on the button-face colour.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    // The shop's colours (red results, the maroon caption, the cream density field) are drawn
    // on these and were chosen for them: the application's own palette, so that a desktop's
    // colour scheme (a dark one above all) never gives the windows a ground or a text colour
    // of its own beside them.
    QApplication::setPalette(ClassicPalette());
    LoadToolkitTranslations();
}

void SetProgramIcon(QWidget& window)
{
    window.setWindowIcon(ProgramIcon());
}

} // namespace gibomer
