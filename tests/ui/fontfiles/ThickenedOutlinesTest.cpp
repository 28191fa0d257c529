// The bold outlines thickened in the font file: every stroke heavier by the same amount on each
// side, the letters where they were and as wide apart as before; and the container put back
// together table for table.
#include "fontfiles/ThickenedOutlines.h"
#include "fontfiles/TrueTypeFile.h"
#include "look/Fonts.h"
#include "platform/ShopFonts.h"

#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace gibomer;

namespace {

QByteArray WineTahomaBold()
{
    QFile file(WineFontDirectory + QStringLiteral("/tahomabd.ttf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drawn at one pixel per font unit, so that outlines compare in the font's own units.
constexpr int UnitsPerEm = 2048;

} // namespace

class ThickenedOutlinesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        original_ = WineTahomaBold();
        QVERIFY2(!original_.isEmpty(), "Wine's Tahoma Bold is missing");
        thickened_ = WithThickenedOutlines(original_, Share);
        QVERIFY(!thickened_.isEmpty());
    }

    void everyTableSurvivesReassembly()
    {
        const QList<truetype::Table> tables = truetype::Tables(original_);
        QVERIFY(!tables.isEmpty());
        const QList<truetype::Table> again = truetype::Tables(truetype::Assembled(tables));
        QCOMPARE(again.size(), tables.size());
        for (const truetype::Table& table : tables) {
            const auto same =
                std::find_if(again.begin(), again.end(), [&](const truetype::Table& t) { return t.tag == table.tag; });
            QVERIFY2(same != again.end(), table.tag.constData());
            if (table.tag != "head") // its whole-font checksum is worked out afresh
                QVERIFY2(same->bytes == table.bytes, table.tag.constData());
        }
    }

    void notAFontGivesNothing()
    {
        QVERIFY(WithThickenedOutlines(QByteArrayLiteral("not a font at all, just words"), Share).isEmpty());
        QVERIFY(WithThickenedOutlines(original_.left(400), Share).isEmpty());
    }

    // Letters, digits and signs the windows write; "Й" has a breve drawn the other way round
    // from its letter, "Ё" is made of two other glyphs.
    void strokesHeavierLettersInPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a caption") << QStringLiteral("Закрыть Плотность Развертка");
        QTest::newRow("a result") << QStringLiteral("-1,23456789012345E-4932");
        QTest::newRow("letters with marks") << QStringLiteral("ЙйЁё");
        QTest::newRow("Latin") << QStringLiteral("RSL1ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    }

    void strokesHeavierLettersInPlace()
    {
        QFETCH(QString, text);
        const QRawFont before(original_, UnitsPerEm, QFont::PreferNoHinting);
        const QRawFont after(thickened_, UnitsPerEm, QFont::PreferNoHinting);
        QVERIFY(before.isValid() && after.isValid());
        const QList<quint32> glyphs = before.glyphIndexesForString(text);
        QCOMPARE(after.glyphIndexesForString(text), glyphs);
        QCOMPARE(after.advancesForGlyphIndexes(glyphs), before.advancesForGlyphIndexes(glyphs));
        for (const quint32 glyph : glyphs) {
            const QString fault = Thickened(before, after, glyph);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    // Every glyph, signs and other scripts included, is heavier and nowhere thinner. Its
    // edges may move otherwise than a letter's: sharp corners below reach down, and glyphs
    // made of a turned part ("¡" is "!" upside down) grow downwards instead of up.
    void everyGlyphOfTheFont()
    {
        const QRawFont before(original_, UnitsPerEm, QFont::PreferNoHinting);
        const QRawFont after(thickened_, UnitsPerEm, QFont::PreferNoHinting);
        const auto maxp = truetype::DirectoryEntry(original_, "maxp");
        QVERIFY(maxp);
        const quint16 glyphs = truetype::Read16(original_, truetype::Read32(original_, *maxp + 8) + 4);
        QVERIFY(glyphs > 900);
        QStringList faults;
        for (quint32 glyph = 0; glyph < glyphs; ++glyph) {
            const auto grown = Growth(before, after, glyph);
            if (!grown)
                continue; // a space
            const qreal least = Gain - Slack;
            if (grown->left() + grown->right() < least || grown->top() + grown->bottom() < least ||
                std::min({grown->left(), grown->top(), grown->right(), grown->bottom()}) < -Slack)
                faults.append(QStringLiteral("glyph %1 grew by %2, %3, %4 and %5 units (left, top, right, bottom)")
                                  .arg(glyph)
                                  .arg(grown->left())
                                  .arg(grown->top())
                                  .arg(grown->right())
                                  .arg(grown->bottom()));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private:
    // How far each edge of the glyph's ink moved out; nothing for a glyph without ink.
    static std::optional<QMarginsF> Growth(const QRawFont& before, const QRawFont& after, quint32 glyph)
    {
        const QRectF was = before.pathForGlyph(glyph).boundingRect();
        const QRectF is = after.pathForGlyph(glyph).boundingRect();
        if (was.isEmpty() && is.isEmpty())
            return std::nullopt;
        return QMarginsF(was.left() - is.left(), was.top() - is.top(), is.right() - was.right(),
                         is.bottom() - was.bottom());
    }

    // What is wrong with a letter's thickened outline, if anything. Across, each side moves
    // out by half the gain; upwards the whole gain; the baseline stays. A curve's extreme may
    // fall a few units short, as the control points move and not the curve itself; a sharp
    // corner reaches further out (its mitre).
    static QString Thickened(const QRawFont& before, const QRawFont& after, quint32 glyph)
    {
        const auto grown = Growth(before, after, glyph);
        if (!grown)
            return {};
        struct Edge {
            const char* name;
            qreal moved;
            qreal expected;
        };
        // clang-format off
        const Edge edges[] = {
            {"left", grown->left(), Gain / 2},
            {"right", grown->right(), Gain / 2},
            {"top", grown->top(), Gain},
            {"bottom", grown->bottom(), 0},
        };
        // clang-format on
        for (const Edge& edge : edges) {
            const qreal mitre = edge.expected > 0 ? Gain : Slack;
            if (edge.moved < edge.expected - Slack || edge.moved > edge.expected + mitre)
                return QStringLiteral("glyph %1: the %2 edge moved %3 units, not %4")
                    .arg(glyph)
                    .arg(QLatin1String(edge.name))
                    .arg(edge.moved)
                    .arg(edge.expected);
        }
        return {};
    }

    static constexpr double Share = 1.0 / 24;
    static constexpr qreal Gain = 85; // the share of the em in font units, rounded
    static constexpr qreal Slack = 6;
    QByteArray original_;
    QByteArray thickened_;
};

QTEST_MAIN(ThickenedOutlinesTest)
#include "ThickenedOutlinesTest.moc"
