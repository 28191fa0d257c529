// The font files edited as the look loads them: a renamed face is found by its new name and
// draws as before, one bitmap strike relabelled draws the source strike's pixels at the
// character height, a face marked semibold is found as such, and a file that lacks the
// table an edit needs gives nothing.
#include "fontfiles/FontEditing.h"
#include "look/Fonts.h"
#include "platform/ShopFonts.h"

#include <QFile>
#include <QFontInfo>
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <QTest>

using namespace gibomer;
using namespace gibomer::truetype;

namespace {

QByteArray WineFont(const char* name)
{
    QFile file(WineFontDirectory + u'/' + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The families and styles the font database finds in the font, registered as the program
// registers it: "family style" for each.
QStringList Registered(const QByteArray& font)
{
    const int id = QFontDatabase::addApplicationFontFromData(font);
    QStringList faces;
    for (const QString& family : id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList()) {
        for (const QString& style : QFontDatabase::styles(family))
            faces.append(family + u' ' + style);
    }
    QFontDatabase::removeApplicationFont(id);
    return faces;
}

QImage Glyph(const QRawFont& font, QChar letter)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(letter));
    return glyphs.isEmpty() ? QImage() : font.alphaMapForGlyph(glyphs.first(), QRawFont::PixelAntialiasing);
}

} // namespace

class FontEditingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tahoma_ = WineFont("tahoma.ttf");
        bitmaps_ = WineFont("ms_sans_serif.ttf");
        QVERIFY2(!tahoma_.isEmpty() && !bitmaps_.isEmpty(), "Wine's fonts are missing");
    }

    void renamedFaceFoundByItsNewName_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("style");
        QTest::newRow("the window font") << SansSerifFamily << QStringLiteral("Regular");
        QTest::newRow("its bold") << SansSerifFamily << QStringLiteral("Bold");
        QTest::newRow("the panel titles' font") << ComicFamily << QStringLiteral("Regular");
        QTest::newRow("a Russian name") << QStringLiteral("Гибомер Шрифт") << QStringLiteral("Regular");
    }

    void renamedFaceFoundByItsNewName()
    {
        QFETCH(QString, family);
        QFETCH(QString, style);
        const QByteArray renamed = Renamed(tahoma_, family, style);
        QCOMPARE(Registered(renamed), QStringList{family + u' ' + style});
        const QRawFont before(tahoma_, 16);
        const QRawFont after(renamed, 16);
        const QString text = QStringLiteral("Плотность 7,85");
        const QList<quint32> glyphs = before.glyphIndexesForString(text);
        QCOMPARE(after.glyphIndexesForString(text), glyphs);
        QCOMPARE(after.advancesForGlyphIndexes(glyphs), before.advancesForGlyphIndexes(glyphs));
    }

    // Wine's strikes by cell height, as Windows names them by character height.
    void singleStrikeDrawsTheSourceStrike_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("character");
        QTest::newRow("8 points") << 13 << 11;
        QTest::newRow("10 points") << 16 << 13;
        QTest::newRow("12 points") << 20 << 16;
    }

    void singleStrikeDrawsTheSourceStrike()
    {
        QFETCH(int, cell);
        QFETCH(int, character);
        const QByteArray strike = SingleStrike(bitmaps_, cell, character, SansSerifFamily);
        QCOMPARE(Registered(strike), QStringList{SansSerifFamily + QStringLiteral(" Regular")});
        // A font of the character height selects the strike (a bitmap face is not scaled:
        // a strike labelled otherwise would be taken at its own height).
        const int id = QFontDatabase::addApplicationFontFromData(strike);
        QFont font(SansSerifFamily);
        font.setPixelSize(character);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferBitmap | QFont::NoFontMerging));
        const int selected = QFontInfo(font).pixelSize();
        QFontDatabase::removeApplicationFont(id);
        QCOMPARE(selected, character);
        const QRawFont source(bitmaps_, cell);
        const QRawFont single(strike, character);
        for (const QChar letter : QStringLiteral("AgЖщ0,")) {
            const QImage was = Glyph(source, letter);
            QVERIFY2(!was.isNull(), qPrintable(QString(letter)));
            QCOMPARE(Glyph(single, letter), was);
        }
    }

    // Marked semibold and not bold, so that a bold request finds it and the engine emboldens it.
    void markedSemibold()
    {
        const QByteArray bold = WineFont("tahomabd.ttf");
        QVERIFY(!bold.isEmpty());
        const QByteArray marked =
            EmboldenedByTheEngine(Renamed(bold, QStringLiteral("Marked"), QStringLiteral("Bold")));
        const int id = QFontDatabase::addApplicationFontFromData(marked);
        QVERIFY(id >= 0);
        const QStringList styles = QFontDatabase::styles(QStringLiteral("Marked"));
        QCOMPARE(styles.size(), 1);
        QCOMPARE(QFontDatabase::weight(QStringLiteral("Marked"), styles.first()), int(QFont::DemiBold));
        QVERIFY(!QFontDatabase::bold(QStringLiteral("Marked"), styles.first()));
        QFontDatabase::removeApplicationFont(id);
    }

    void withoutTheTableNothing()
    {
        const QByteArray notAFont = QByteArrayLiteral("not a font at all, just words");
        QVERIFY(Renamed(notAFont, SansSerifFamily, QStringLiteral("Regular")).isEmpty());
        QVERIFY(SingleStrike(notAFont, 13, 11, SansSerifFamily).isEmpty());
        QVERIFY(SingleStrike(bitmaps_, 14, 11, SansSerifFamily).isEmpty());           // no such strike
        QVERIFY(SingleStrike(bitmaps_.left(300), 13, 11, SansSerifFamily).isEmpty()); // cut short
    }

private:
    QByteArray tahoma_;
    QByteArray bitmaps_;
};

QTEST_MAIN(FontEditingTest)
#include "FontEditingTest.moc"
