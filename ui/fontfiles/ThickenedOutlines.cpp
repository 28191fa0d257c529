#include "fontfiles/ThickenedOutlines.h"

#include "fontfiles/TrueTypeFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <memory>

namespace gibomer {

namespace {

using namespace truetype;

struct LibraryDone {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDone {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

void Append16(QByteArray& data, qint64 value)
{
    const qsizetype at = data.size();
    data.append(2, '\0');
    Write16(data, at, quint16(qint16(value)));
}

// A simple glyph record: contour ends, no instructions, one flag per point (on the curve or
// a quadratic control point) and the coordinates as 16-bit steps from the previous point.
QByteArray SimpleGlyph(const FT_Outline& outline, const FT_BBox& box)
{
    QByteArray glyph;
    Append16(glyph, outline.n_contours);
    Append16(glyph, box.xMin);
    Append16(glyph, box.yMin);
    Append16(glyph, box.xMax);
    Append16(glyph, box.yMax);
    for (int c = 0; c < outline.n_contours; ++c)
        Append16(glyph, outline.contours[c]);
    Append16(glyph, 0);
    for (int i = 0; i < outline.n_points; ++i)
        glyph.append(FT_CURVE_TAG(outline.tags[i]) == FT_CURVE_TAG_ON ? '\1' : '\0');
    FT_Pos previous = 0;
    for (int i = 0; i < outline.n_points; ++i) {
        Append16(glyph, outline.points[i].x - previous);
        previous = outline.points[i].x;
    }
    previous = 0;
    for (int i = 0; i < outline.n_points; ++i) {
        Append16(glyph, outline.points[i].y - previous);
        previous = outline.points[i].y;
    }
    glyph.append((4 - glyph.size() % 4) % 4, '\0');
    return glyph;
}

// The contours of an outline, each as its first and last point.
struct Contour {
    int first;
    int last;
};

QList<Contour> Contours(const FT_Outline& outline)
{
    QList<Contour> contours;
    int first = 0;
    for (int c = 0; c < outline.n_contours; ++c) {
        contours.append({first, outline.contours[c]});
        first = outline.contours[c] + 1;
    }
    return contours;
}

// Twice the area the contour's points enclose: positive when they run anticlockwise.
double TwiceArea(const FT_Outline& outline, Contour contour)
{
    double sum = 0;
    for (int i = contour.first; i <= contour.last; ++i) {
        const FT_Vector a = outline.points[i];
        const FT_Vector b = outline.points[i == contour.last ? contour.first : i + 1];
        sum += double(a.x) * double(b.y) - double(b.x) * double(a.y);
    }
    return sum;
}

// Whether the point lies inside the polygon of the contour's points.
bool Encloses(const FT_Outline& outline, Contour contour, FT_Vector point)
{
    bool inside = false;
    for (int i = contour.first; i <= contour.last; ++i) {
        const FT_Vector a = outline.points[i];
        const FT_Vector b = outline.points[i == contour.last ? contour.first : i + 1];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + double(b.x - a.x) * double(point.y - a.y) / double(b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Thickening grows each contour to the side its direction says is ink, the same side for the
// whole glyph. Some glyphs have a contour drawn the other way round: the breve of "Й" runs
// like a hole, and would be thinned. Here every contour is turned to run as TrueType wants it,
// clockwise around ink and anticlockwise around a hole, a hole being a contour that lies
// inside an odd number of others.
void RunContoursTheTrueTypeWay(FT_Outline& outline)
{
    const QList<Contour> contours = Contours(outline);
    for (const Contour contour : contours) {
        int enclosing = 0;
        for (const Contour other : contours) {
            if (other.first != contour.first && Encloses(outline, other, outline.points[contour.first]))
                ++enclosing;
        }
        const bool hole = enclosing % 2 == 1;
        const bool clockwise = TwiceArea(outline, contour) < 0;
        if (clockwise == hole) {
            std::reverse(outline.points + contour.first, outline.points + contour.last + 1);
            std::reverse(outline.tags + contour.first, outline.tags + contour.last + 1);
        }
    }
}

// The glyph records of the font as it came, found through its index of offsets.
class OriginalGlyphs {
public:
    OriginalGlyphs(QByteArrayView glyf, QByteArrayView loca, bool longOffsets)
        : glyf_(glyf),
          loca_(loca),
          long_(longOffsets)
    {
    }

    QByteArrayView Record(qsizetype glyph) const
    {
        const qsizetype start = Offset(glyph);
        const qsizetype end = Offset(glyph + 1);
        if (start < 0 || end < start || end > glyf_.size())
            return {};
        return glyf_.sliced(start, end - start);
    }

private:
    qsizetype Offset(qsizetype glyph) const
    {
        const qsizetype at = glyph * (long_ ? 4 : 2);
        if (at + (long_ ? 4 : 2) > loca_.size())
            return -1;
        return long_ ? qsizetype(Read32(loca_, at)) : 2 * qsizetype(Read16(loca_, at));
    }

    QByteArrayView glyf_;
    QByteArrayView loca_;
    bool long_;
};

QByteArray* Find(QList<Table>& tables, const char* tag)
{
    for (Table& table : tables) {
        if (table.tag == tag)
            return &table.bytes;
    }
    return nullptr;
}

} // namespace

QByteArray WithThickenedOutlines(QByteArrayView font, double shareOfEm)
{
    QList<Table> tables = Tables(font);
    QByteArray* head = Find(tables, "head");
    QByteArray* hhea = Find(tables, "hhea");
    QByteArray* hmtx = Find(tables, "hmtx");
    if (!head || head->size() < 54 || !hhea || hhea->size() < 36 || !hmtx || !Find(tables, "glyf") ||
        !Find(tables, "loca"))
        return {};

    FT_Library libraryHandle = nullptr;
    if (FT_Init_FreeType(&libraryHandle) != 0)
        return {};
    const std::unique_ptr<FT_LibraryRec_, LibraryDone> library(libraryHandle);
    FT_Face faceHandle = nullptr;
    if (FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(font.data()), FT_Long(font.size()), 0,
                           &faceHandle) != 0)
        return {};
    const std::unique_ptr<FT_FaceRec_, FaceDone> face(faceHandle);
    if (!FT_IS_SFNT(face.get()) || face->num_glyphs <= 0)
        return {};

    const FT_Long glyphs = face->num_glyphs;
    const quint16 metrics = Read16(*hhea, 34); // glyphs with an advance of their own in hmtx
    if (hmtx->size() < 4 * qsizetype(metrics) + 2 * (qsizetype(glyphs) - metrics))
        return {};
    const FT_Pos strength = std::lround(shareOfEm * face->units_per_EM);
    const OriginalGlyphs original(*Find(tables, "glyf"), *Find(tables, "loca"), Read16(*head, 50) == 1);

    QByteArray glyf;
    QByteArray loca(4 * (qsizetype(glyphs) + 1), '\0');
    FT_BBox fontBox{0, 0, 0, 0};
    bool anyInk = false;
    for (FT_Long g = 0; g < glyphs; ++g) {
        Write32(loca, 4 * g, quint32(glyf.size()));
        const QByteArrayView record = original.Record(g);
        if (record.size() >= 10 && qint16(Read16(record, 0)) < 0) {
            // A glyph made of others stays that: its parts are thickened in their own
            // records. (Thickened as one outline, a part drawn the other way round, such as
            // the breve of "Й", would be thinned instead.) Its box and side bearing still
            // agree with each other, so it is placed as before.
            glyf.append(record);
            glyf.append((4 - glyf.size() % 4) % 4, '\0');
            continue;
        }
        // In font units, unhinted.
        if (FT_Load_Glyph(face.get(), FT_UInt(g), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return {};
        FT_Outline& outline = face->glyph->outline;
        if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || outline.n_points == 0)
            continue; // a blank: no record at all
        // The engine's thickening keeps the left edge and the baseline and grows the strokes
        // to the right and up; moved back by half, each letter stays centred in its width.
        RunContoursTheTrueTypeWay(outline);
        FT_Outline_EmboldenXY(&outline, strength, strength);
        FT_Outline_Translate(&outline, -strength / 2, 0);
        // The box of all its points, control points included, as a glyph record states it.
        FT_BBox box;
        FT_Outline_Get_CBox(&outline, &box);
        glyf.append(SimpleGlyph(outline, box));
        // The left side bearing is where the rasterizer puts the glyph's left edge: the new one.
        const qsizetype bearing = g < metrics ? 4 * g + 2 : 4 * qsizetype(metrics) + 2 * (g - metrics);
        Write16(*hmtx, bearing, quint16(qint16(box.xMin)));
        fontBox = anyInk ? FT_BBox{std::min(fontBox.xMin, box.xMin), std::min(fontBox.yMin, box.yMin),
                                   std::max(fontBox.xMax, box.xMax), std::max(fontBox.yMax, box.yMax)}
                         : box;
        anyInk = true;
    }
    Write32(loca, 4 * glyphs, quint32(glyf.size()));

    Write16(*head, 36, quint16(qint16(fontBox.xMin)));
    Write16(*head, 38, quint16(qint16(fontBox.yMin)));
    Write16(*head, 40, quint16(qint16(fontBox.xMax)));
    Write16(*head, 42, quint16(qint16(fontBox.yMax)));
    Write16(*head, 50, 1); // indexToLocFormat: 32-bit offsets

    QList<Table> thickened;
    for (Table& table : tables) {
        // The embedded bitmaps and the hinted widths belong to the old strokes.
        static const QByteArrayList dropped{"EBDT", "EBLC", "EBSC", "BDF ", "hdmx", "VDMX", "LTSH"};
        if (dropped.contains(table.tag))
            continue;
        if (table.tag == "glyf")
            table.bytes = glyf;
        else if (table.tag == "loca")
            table.bytes = loca;
        thickened.append(std::move(table));
    }
    return Assembled(thickened);
}

} // namespace gibomer
