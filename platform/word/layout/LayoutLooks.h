#pragma once
// The layout's measures and the looks it reads from a document's formats:
// units and limits, fonts' line metrics, a run's character style, tab
// stops, frames and a paragraph's properties (LayoutFormatting.cpp).
#include "platform/word/model/DocumentModel.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QTextCharFormat>

#include <optional>
#include <utility>
#include <vector>

namespace quillo::word::layout {

using model::CharAttr;
using model::DocumentModel;
using model::PropertyBag;
using model::Special;
using model::Story;
namespace ch = model::ch;

constexpr double kTwip = 1.0 / 20.0;
constexpr double kSeparatorLength = 144.0;  // Word's footnote separator: two inches
// A line of exact height has its baseline this far down the line.
constexpr double kExactBaseline = 0.8;
// Word keeps no more custom tab stops in one paragraph; a file that lists
// more keeps the leftmost ones.
constexpr size_t kMaxTabStops = 64;
// A paragraph of more tabs than this sets them all at the default stops and
// shows no leaders: Qt measures the text from each tab that reaches a custom
// stop to the end of the paragraph, so custom stops would cost the square of
// the paragraph's tabs.
constexpr size_t kManyTabs = 256;

// Text is laid out on a 72 dpi device, so one layout unit is one point.
inline QPaintDevice* pointDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(2835);  // 72 dpi
        img.setDotsPerMeterY(2835);
        return img;
    }();
    return &device;
}

inline double number(const std::optional<QString>& v, double fallback)
{
    bool ok = false;
    const double d = v ? v->toDouble(&ok) : 0.0;
    return ok ? d : fallback;
}

inline QString attrOf(const std::vector<std::pair<QByteArray, QString>>& attrs, const char* name)
{
    for (const auto& [n, v] : attrs)
        if (n == name)
            return v;
    return {};
}

// The height a font gives a line of single spacing, in points: the leading
// and the ascent above the baseline, the descent below it.
struct FontLines {
    double lead = 0, ascent = 0, descent = 0;
};

// The font's line metrics as LibreOffice sets these files. It reads the
// font's hhea ascender, descender and line gap (the OS/2 typographic ones
// where the font asks for them, the Windows ones where hhea has none) at a
// reference resolution of six device units a twip, rounds each part to a
// device unit, and turns ascent plus descent, and the leading on its own,
// back into whole twips (the ascent alone too, for the baseline). Its 10-pt
// Liberation Serif line is so 11.55 pt high where the font's own figures
// make it 11.50.
FontLines fontLines(const QFont& font);

// Where a character format keeps the line metrics of its font at full size
// (a raised note reference takes the line its unscaled font would).
enum : int {
    kLineLead = QTextFormat::UserProperty + 1,
    kLineAscent,
    kLineDescent,
};

// How a run's letters are shown: as typed, all as capitals (w:caps), or
// small capitals (w:smallCaps): its small letters as capitals at 80 percent
// of the size, in the line of the full size, as LibreOffice draws them.
enum class Caps { None, All, Small };
constexpr double kSmallCapsScale = 0.8;
// The largest font size Word sets, in points.
constexpr double kLargestFontSize = 1638.0;

struct CharStyle {
    QTextCharFormat format;
    QFont font;
    FontLines lines;  // of the unscaled font
    bool hidden = false;
    Caps caps = Caps::None;
    QTextCharFormat smallFormat;  // of small capitals: the small letters' look
    // The run's font when it is a symbol font (Symbol, Wingdings), whose
    // codes the layout shows as the characters they stand for; else empty.
    QString symbolFont;
};

// The fonts the document's theme part names (a:fontScheme in
// word/theme/theme1.xml): headings' (a:majorFont) and body's (a:minorFont)
// Latin typefaces; empty where the theme names none.
struct ThemeFonts {
    QString major, minor;
};

inline const QString kThemeRelationship =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme");

struct TabStop {
    double pos = 0;
    QString type;    // left, center, right, decimal, bar
    QString leader;  // none, dot, hyphen, underscore, middleDot, heavy
};

// A framed paragraph (w:framePr): it stands at its frame's place, out of
// the text's flow, which goes on as if it were not there. Measures in
// points; a width of 0 is as wide as its text. Each anchor ("page",
// "margin", "text") says what x and y count from (where none is named, x
// from the margin, y from the top margin, as LibreOffice reads them), and
// an alignment
// (xAlign "left", "center", "right", "inside", "outside"; yAlign "top",
// "center", "bottom") takes the place of the offset.
struct Frame {
    bool on = false;
    double width = 0, height = 0, x = 0, y = 0;
    QString hAnchor, vAnchor, xAlign, yAlign;
};

struct ParaProps {
    double left = 0, right = 0, first = 0, before = 0, after = 0;
    QString lineRule = QStringLiteral("auto");
    double line = 240;  // 240ths of a line for auto, else twips
    Qt::Alignment align = Qt::AlignLeft;
    bool keepNext = false, keepLines = false, widow = false, breakBefore = false, contextual = false;
    // The space before or after is automatic (w:beforeAutospacing,
    // w:afterAutospacing): HTML's paragraph spacing, whatever w:before or
    // w:after say, and none where the paragraph's place takes it away
    // (Impl::autoSpaceInPlace).
    bool autoBefore = false, autoAfter = false;
    Frame frame;
    QString styleId;
    QString tableStyleId;  // in a table cell: the table's style (its w:tblStyle, else the default table style)
    std::vector<TabStop> tabs;
};

}  // namespace quillo::word::layout
