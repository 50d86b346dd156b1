#pragma once
// One font as a printed PDF embeds it: the glyphs drawn in it, the characters
// each stands for, and a TrueType program that holds only those glyphs (each
// at its own glyph id, so that the PDF's character codes are the glyph ids:
// Identity-H over a CIDFontType2 font). The figures of the font descriptor
// and the glyph widths come from the font's own tables, in thousandths of
// its em.
//
// Example:
//   FontSubset font(run.rawFont());
//   font.use(glyph, QStringLiteral("ti"));   // a ligature of two letters
//   pdfObject(font.program());               // FontFile2
//   pdfObject(font.toUnicode());             // ToUnicode
#include <QByteArray>
#include <QRawFont>
#include <QString>

#include <cmath>
#include <map>
#include <vector>

namespace quillo::word::layout {

class FontSubset {
public:
    explicit FontSubset(const QRawFont& font);

    // Whether the font has TrueType outlines (glyf and loca) to embed.
    bool embeddable() const { return !glyf_.isEmpty() && !loca_.isEmpty(); }
    // Records that glyph is drawn, standing for text (empty when unknown;
    // the first text given for a glyph stays).
    void use(quint32 glyph, const QString& text);
    // The advance of glyph in thousandths of the em.
    double width(quint32 glyph) const;

    // The name the PDF gives the font: a subset tag and its PostScript name.
    QByteArray baseName(int serial) const;
    bool italic() const { return italic_; }
    int ascent() const { return scaled(ascent_); }
    int descent() const { return scaled(descent_); }
    int capHeight() const { return scaled(capHeight_); }
    double italicAngle() const { return italicAngle_; }
    QByteArray bbox() const;  // "[xMin yMin xMax yMax]"

    // The TrueType program of the glyphs used.
    QByteArray program() const;
    // The W array of the glyphs used.
    QByteArray widths() const;
    // The ToUnicode CMap from glyph ids to the characters they stand for.
    QByteArray toUnicode() const;

private:
    int scaled(double units) const { return int(std::lround(units * 1000.0 / upm_)); }

    QRawFont font_;
    QByteArray head_, hhea_, hmtx_, maxp_, loca_, glyf_, cvt_, fpgm_, prep_;
    double upm_ = 1000;
    double ascent_ = 0, descent_ = 0, capHeight_ = 0, italicAngle_ = 0;
    int xMin_ = 0, yMin_ = 0, xMax_ = 0, yMax_ = 0;
    bool italic_ = false;
    int glyphCount_ = 0, longMetrics_ = 0;
    bool longLoca_ = false;
    std::map<quint32, QString> used_;
};

}  // namespace quillo::word::layout
