// The windows look the same on every desktop. The test draws every window twice, each time
// in a program of its own on an X server: once on a plain desktop and once under a desktop
// set-up with a dark colour scheme of its own (run-under-desktop.sh makes both). Then:
//
// - the main window with each of its pages and sub-pages, at start and with results, and the
//   terms window must be the same pixel for pixel;
// - the notice box, whose text is in the desktop's message font and so may differ in shape
//   and size, must keep its colours: the ground and the ink of each of its texts;
// - every text drawn, on either desktop, must stand out from its ground, the error box's, a
//   result's tooltip's and the right-click menu's included (these three may follow the
//   desktop): at least 4.5 : 1 (WCAG's contrast ratio, measured on the drawn pixels), the
//   red results included.
//
//   DesktopLookTest SETUP SCRIPT [Qt Test arguments]   the test: SETUP is gtk3, kde or qt6ct
//   DesktopLookTest --draw OUTDIR                      draws every window into OUTDIR
//
// The drawing run writes each window into OUTDIR/NAME.png and, into OUTDIR/texts.txt, one line
// "NAME x y width height" per text drawn in it (device pixels): where the contrast is measured.
#include "pages/DecimalSeparator.h"
#include "pages/DevelopmentPage.h"
#include "pages/MiscPage.h"
#include "support/ui/ModalWatchdog.h"
#include "support/ui/OffscreenPlatform.h"
#include "support/ui/UserActions.h"
#include "app/StartUp.h"
#include "pages/SubPages.h"
#include "windows/Teh.h"
#include "windows/TermsWindow.h"
#include "pages/WeightPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolTip>

#include <cstdio>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

// ---- Drawing ------------------------------------------------------------------------------

// The places of the texts a widget draws, in its window's logical pixels.
QList<QRect> TextPlaces(QWidget* widget, QWidget* window)
{
    const auto inWindow = [window, widget](const QRect& rect) {
        return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
    };
    QList<QRect> places;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!label->text().trimmed().isEmpty())
            places.append(inWindow(label->contentsRect()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return places;
        QStyleOptionButton option;
        option.initFrom(button);
        const bool radio = qobject_cast<QRadioButton*>(button);
        const QRect contents = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
        places.append(inWindow(contents));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (!edit->text().isEmpty())
            places.append(inWindow(edit->rect().adjusted(2, 2, -2, -2)));
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int index = 0; index < tabs->count(); ++index)
            places.append(inWindow(tabs->tabRect(index).adjusted(3, 3, -3, -3)));
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        // Its entries that can be chosen: a disabled one is greyed on purpose.
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && action->isVisible() && !action->isSeparator())
                places.append(inWindow(menu->actionGeometry(action)));
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        // The text right of the caret: the caret's black is not the text's colour.
        QRect text = memo->viewport()->rect();
        text.setLeft(memo->cursorRect().right() + 2);
        places.append(QRect(memo->viewport()->mapTo(window, text.topLeft()), text.size()));
    }
    return places;
}

class Drawing {
public:
    explicit Drawing(const QString& directory)
        : directory_(directory),
          texts_(directory_.filePath(QStringLiteral("texts.txt")))
    {
        if (!texts_.open(QIODevice::WriteOnly | QIODevice::Text))
            qFatal("cannot write %s", qPrintable(texts_.fileName()));
    }

    // Saves the window as it is drawn now, with the places of its visible texts.
    void Save(QWidget& window, const QString& name)
    {
        QApplication::processEvents();
        const QPixmap picture = window.grab();
        if (!picture.save(directory_.filePath(name + QStringLiteral(".png"))))
            qFatal("cannot write %s", qPrintable(name));
        const qreal ratio = picture.devicePixelRatio();
        QTextStream out(&texts_);
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        widgets.prepend(&window);
        for (QWidget* widget : widgets) {
            if (!widget->isVisible())
                continue;
            for (const QRect& place : TextPlaces(widget, &window)) {
                const QRect device = QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio).toRect();
                out << name << ' ' << device.x() << ' ' << device.y() << ' ' << device.width() << ' ' << device.height()
                    << '\n';
            }
        }
    }

private:
    QDir directory_;
    QFile texts_;
};

// Every window of the program, in the states that show every kind of text it draws.
int DrawEveryWindow(const QString& directory)
{
    QDir().mkpath(directory);
    Drawing drawing(directory);
    TForm1 form(gibomer::DecimalSeparator(U','));
    const std::unique_ptr<TForm2> terms = MakeTermsWindow(form);
    form.show();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    for (int index = 0; index < form.PageControl1->count(); ++index) {
        form.PageControl1->setCurrentIndex(index);
        drawing.Save(form, QStringLiteral("Form1-") + form.PageControl1->widget(index)->objectName());
    }

    // The weight page with a result in every caption and another material checked.
    form.PageControl1->setCurrentIndex(0);
    gibomer::WeightPage& weights = *form.TabSheet1;
    weights.RadioButton6->setChecked(true);
    // clang-format off
    const QList<std::pair<QLineEdit*, const char*>> weightFields{
        {weights.Edit1, "2"},   {weights.Edit2, "1000"}, {weights.Edit3, "2000"}, {weights.Edit5, "1000"},
        {weights.Edit4, "20"},  {weights.Edit6, "10"},   {weights.Edit7, "1000"}, {weights.Edit14, "1000"},
        {weights.Edit12, "20"}, {weights.Edit13, "10"},
    };
    // clang-format on
    for (const auto& [field, text] : weightFields)
        field->setText(QString::fromLatin1(text));
    for (QAbstractButton* button : {weights.Button1, weights.Button3, weights.Button4, weights.Button5})
        button->click();
    drawing.Save(form, QStringLiteral("Form1-TabSheet1-results"));

    // Every sub-page of the development page, at start and after the shop's examples.
    gibomer::DevelopmentPage& development = *form.TabSheet2;
    form.PageControl1->setCurrentWidget(&development);
    // clang-format off
    const QList<QStringList> examples{
        {"50", "30"},        {"40", "20"},  {"100", "40", "30"}, {"100", "40", "30", "20"},
        {"100", "40", "30"}, {"100", "60"}, {"100", "60", "20"}, {},
        {"100", "2"},
    };
    // clang-format on
    for (const QString& suffix : {QString(), QStringLiteral("-results")}) {
        if (!suffix.isEmpty()) {
            development.Edit16->setText(QStringLiteral("2"));
            development.Edit17->setText(QStringLiteral("2"));
            development.Button6->click();
        }
        for (int index = 0; index < development.PageControl2->count(); ++index) {
            development.PageControl2->setCurrentIndex(index);
            if (!suffix.isEmpty())
                gibomer::test::RunSubPage(form, gibomer::SubPages[std::size_t(index)], examples[index]);
            drawing.Save(form, QStringLiteral("Form1-TabSheet2-") +
                                   development.PageControl2->widget(index)->objectName() + suffix);
        }
    }

    // A result's tooltip and an edit field's right-click menu.
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    QToolTip::showText(weights.Label6->mapToGlobal(QPoint(2, 2)), weights.Label6->toolTip(), weights.Label6);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = top;
    }
    if (!tip)
        return 1;
    drawing.Save(*tip, QStringLiteral("Popup-tooltip"));
    QToolTip::hideText();
    weights.Edit1->selectAll();
    const std::unique_ptr<QMenu> menu(weights.Edit1->createStandardContextMenu());
    menu->popup(weights.Edit1->mapToGlobal(QPoint(4, 4)));
    if (!QTest::qWaitForWindowExposed(menu.get()))
        return 1;
    drawing.Save(*menu, QStringLiteral("Popup-menu"));
    menu->close();

    // The boxes, drawn as they stand on the screen, then closed.
    gibomer::test::ModalWatchdog watchdog;
    const auto drawBox = [&drawing](const QString& name) {
        return [&drawing, name](QWidget* box) {
            drawing.Save(*box, name);
            QTest::keyClick(box, Qt::Key_Return);
        };
    };
    form.PageControl1->setCurrentWidget(form.TabSheet12);
    watchdog.Expect(drawBox(QStringLiteral("Box-notice")));
    form.TabSheet12->Button15->click();
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    weights.Edit1->clear();
    watchdog.Expect(drawBox(QStringLiteral("Box-error")));
    weights.Button1->click();

    terms->show();
    if (!QTest::qWaitForWindowExposed(terms.get()))
        return 1;
    drawing.Save(*terms, QStringLiteral("Form2"));
    return watchdog.Pending() == 0 && watchdog.TakeUnexpected().isEmpty() ? 0 : 1;
}

// ---- Measuring ----------------------------------------------------------------------------

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb one, QRgb other)
{
    const double a = Luminance(one) + 0.05;
    const double b = Luminance(other) + 0.05;
    return a > b ? a / b : b / a;
}

// A text as drawn: the colour most of its place has, and of the colours drawn on that, the
// one that stands out most (the full colour of the letters' strokes).
struct Text {
    QRgb ground = 0;
    QRgb ink = 0;
    double contrast = 1;
};

Text Measure(const QImage& picture, const QRect& place)
{
    QHash<QRgb, int> counts;
    const QRect inside = place & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000];
    }
    Text text;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            text.ground = it.key();
        }
    }
    text.ink = text.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = Contrast(it.key(), text.ground);
        if (contrast > text.contrast) {
            text.contrast = contrast;
            text.ink = it.key();
        }
    }
    return text;
}

// WCAG's least contrast for body text, which every text of the windows must reach.
constexpr double LeastContrast = 4.5;

// One drawing run: its pictures by name and the places of their texts.
struct Drawn {
    QMap<QString, QImage> pictures;
    QMap<QString, QList<QRect>> texts;
};

std::optional<Drawn> Load(const QString& directory)
{
    Drawn drawn;
    QFile texts(QDir(directory).filePath(QStringLiteral("texts.txt")));
    if (!texts.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    while (!texts.atEnd()) {
        const QStringList fields = QString::fromUtf8(texts.readLine()).split(u' ', Qt::SkipEmptyParts);
        if (fields.size() != 5)
            return std::nullopt;
        drawn.texts[fields[0]].append(
            QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt()));
    }
    for (const QString& file : QDir(directory).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        drawn.pictures.insert(file.chopped(4),
                              QImage(QDir(directory).filePath(file)).convertToFormat(QImage::Format_RGB32));
    return drawn;
}

QString Name(QRgb colour)
{
    return QColor(colour).name();
}

QString Describe(const Text& text)
{
    return QStringLiteral("%1 on %2, %3 : 1").arg(Name(text.ink), Name(text.ground)).arg(text.contrast, 0, 'f', 2);
}

// The same ink in two fonts: the strokes of a smaller font may not quite cover a whole pixel
// anywhere, so their fullest colour may miss the ink by a few levels.
bool SameInk(QRgb one, QRgb other)
{
    const int most = 8;
    return qAbs(qRed(one) - qRed(other)) <= most && qAbs(qGreen(one) - qGreen(other)) <= most &&
           qAbs(qBlue(one) - qBlue(other)) <= most;
}

// The boxes (the notice box checked by its colours below), tooltips and menus: drawn in the
// desktop's fonts, they may differ from the plain desktop's in their pixels.
bool FollowsTheDesktop(const QString& name)
{
    return name.startsWith(QStringLiteral("Box-")) || name.startsWith(QStringLiteral("Popup-"));
}

// ---- The test -----------------------------------------------------------------------------

QString setUp;  // the desktop set-up compared with the plain desktop
QString script; // run-under-desktop.sh

class DesktopLookTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;
    Drawn plain_;
    Drawn dark_;

    bool DrawUnder(const QString& desktop, Drawn& drawn)
    {
        const QString out = directory_.filePath(desktop);
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QStringLiteral("sh"),
                  {script, desktop, QCoreApplication::applicationFilePath(), QStringLiteral("--draw"), out});
        if (!run.waitForFinished(90000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
            return false;
        const std::optional<Drawn> loaded = Load(out);
        if (!loaded)
            return false;
        drawn = *loaded;
        return true;
    }

    static void PictureRows(const Drawn& drawn)
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : drawn.pictures.keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    static void CheckContrast(const Drawn& drawn, const QString& name, const QString& desktop)
    {
        const QImage& picture = drawn.pictures.value(name);
        const QList<QRect> places = drawn.texts.value(name);
        QVERIFY2(!places.isEmpty(), qPrintable(name));
        QStringList faint;
        for (const QRect& place : places) {
            const Text text = Measure(picture, place);
            if (text.contrast < LeastContrast)
                faint.append(QStringLiteral("(%1, %2 %3×%4) %5")
                                 .arg(place.x())
                                 .arg(place.y())
                                 .arg(place.width())
                                 .arg(place.height())
                                 .arg(Describe(text)));
        }
        QVERIFY2(faint.isEmpty(), qPrintable(desktop + QStringLiteral(": ") + faint.join(QStringLiteral("; "))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(directory_.isValid());
        QVERIFY2(DrawUnder(QStringLiteral("plain"), plain_), "drawing on the plain desktop failed");
        QVERIFY2(DrawUnder(setUp, dark_), qPrintable(QStringLiteral("drawing under %1 failed").arg(setUp)));
        QVERIFY(plain_.pictures.size() > 20);
    }

    void sameWindowsDrawn() { QCOMPARE(dark_.pictures.keys(), plain_.pictures.keys()); }

    // The windows, pixel for pixel.
    void windowsLookTheSame_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : plain_.pictures.keys()) {
            if (!FollowsTheDesktop(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }

    void windowsLookTheSame()
    {
        QFETCH(QString, name);
        const QImage plain = plain_.pictures.value(name);
        const QImage dark = dark_.pictures.value(name);
        QCOMPARE(dark.size(), plain.size());
        qint64 differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != dark.pixel(x, y)) {
                    if (!differing)
                        first = QPoint(x, y);
                    ++differing;
                }
            }
        }
        if (differing)
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 instead of %5")
                                 .arg(differing)
                                 .arg(first.x())
                                 .arg(first.y())
                                 .arg(Name(dark.pixel(first)), Name(plain.pixel(first)))));
    }

    // The notice box: its text in the desktop's message font, so its colours, not its pixels.
    void noticeBoxKeepsItsColours()
    {
        const QString name = QStringLiteral("Box-notice");
        const QList<QRect> plainTexts = plain_.texts.value(name);
        const QList<QRect> darkTexts = dark_.texts.value(name);
        QCOMPARE(darkTexts.size(), plainTexts.size());
        QVERIFY(!plainTexts.isEmpty());
        for (qsizetype i = 0; i < plainTexts.size(); ++i) {
            const Text plain = Measure(plain_.pictures.value(name), plainTexts[i]);
            const Text dark = Measure(dark_.pictures.value(name), darkTexts[i]);
            QVERIFY2(dark.ground == plain.ground && SameInk(dark.ink, plain.ink),
                     qPrintable(Describe(dark) + QStringLiteral(" instead of ") + Describe(plain)));
        }
    }

    // Every text of every window stands out from its ground, on both desktops.
    void textsStandOut_data() { PictureRows(plain_); }

    void textsStandOut()
    {
        QFETCH(QString, name);
        CheckContrast(plain_, name, QStringLiteral("plain"));
        CheckContrast(dark_, name, setUp);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--draw") == 0) {
        gibomer::test::ChooseOffscreenPlatform();
        QApplication application(argc, argv);
        gibomer::StartUp();
        // A caret that does not blink: drawn the same in every picture taken.
        QApplication::setCursorFlashTime(0);
        return DrawEveryWindow(QString::fromLocal8Bit(argv[2]));
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETUP SCRIPT [Qt Test arguments] | --draw OUTDIR\n", argv[0]);
        return 2;
    }
    setUp = QString::fromLocal8Bit(argv[1]);
    script = QString::fromLocal8Bit(argv[2]);
    // The Qt Test arguments are the rest.
    int testArgc = argc - 2;
    char** testArgv = argv + 2;
    testArgv[0] = argv[0];
    gibomer::test::ChooseOffscreenPlatform();
    QApplication application(testArgc, testArgv);
    DesktopLookTest test;
    return QTest::qExec(&test, testArgc, testArgv);
}

#include "DesktopLookTest.moc"
