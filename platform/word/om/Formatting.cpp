#include "platform/word/om/Formatting.h"

#include "platform/word/om/Constants.h"

#include <cmath>

namespace quillo::word {

using model::PropertyBag;

namespace {

const struct {
    int value;
    const char* name;
} kUnderlines[] = {
    {wdUnderlineNone, "none"},     {wdUnderlineSingle, "single"},   {wdUnderlineWords, "words"},
    {wdUnderlineDouble, "double"}, {wdUnderlineDotted, "dotted"},   {wdUnderlineThick, "thick"},
    {wdUnderlineDash, "dash"},     {wdUnderlineDotDash, "dotDash"}, {wdUnderlineDotDotDash, "dotDotDash"},
    {wdUnderlineWavy, "wave"},
};

QString twipsText(double points) { return QString::number(qRound(points * 20.0)); }

// The value every part of the target agrees on; nothing when they differ.
// A target with no parts answers the default of an empty property set.
std::optional<QString> commonValue(FormatTarget& target, model::PropKind kind,
                                   const std::function<QString(const PropertyBag&)>& get)
{
    std::optional<QString> value;
    bool mixed = false;
    target.forEachEffective([&](const PropertyBag& bag) {
        const QString v = get(bag);
        if (!value)
            value = v;
        else if (*value != v)
            mixed = true;
    });
    if (mixed)
        return std::nullopt;
    return value ? value : std::optional<QString>(get(PropertyBag(kind)));
}

// An on/off property as Word answers it: -1 on, 0 off, wdUndefined when mixed.
int flagValue(FormatTarget& target, model::PropKind kind, const char* name)
{
    auto v = commonValue(target, kind, [&](const PropertyBag& b) {
        return b.onOff(name).value_or(false) ? QStringLiteral("1") : QStringLiteral("0");
    });
    if (!v)
        return int(wdUndefined);
    return *v == QLatin1String("1") ? -1 : 0;
}

}  // namespace

// ------------------------------------------------------------------ Font

std::optional<QString> Font::common(const std::function<QString(const PropertyBag&)>& get)
{
    return commonValue(*target_, model::PropKind::Run, get);
}

int Font::flag(const char* name) { return flagValue(*target_, model::PropKind::Run, name); }

void Font::setFlag(const char* name, int v)
{
    target_->update([&](PropertyBag& b) {
        bool on = v != 0;
        if (v == wdToggle)
            on = !b.onOff(name).value_or(false);
        b.setOnOff(name, on);
    });
}

void Font::Reset()
{
    target_->update([](PropertyBag& b) { b = PropertyBag(model::PropKind::Run); });
}

int Font::Underline()
{
    auto v = common([](const PropertyBag& b) { return b.val("w:u").value_or(QStringLiteral("none")); });
    if (!v)
        return int(wdUndefined);
    for (const auto& u : kUnderlines)
        if (*v == QLatin1String(u.name))
            return u.value;
    return wdUnderlineSingle;  // another kind of line
}

void Font::setUnderline(int v)
{
    const char* name = "single";
    for (const auto& u : kUnderlines)
        if (u.value == v)
            name = u.name;
    target_->update([&](PropertyBag& b) { b.setVal("w:u", QString::fromLatin1(name)); });
}

int Font::vertAlign(const char* which)
{
    auto v = common([&](const PropertyBag& b) {
        return b.val("w:vertAlign").value_or(QString()) == QLatin1String(which) ? QStringLiteral("1")
                                                                                : QStringLiteral("0");
    });
    if (!v)
        return int(wdUndefined);
    return *v == QLatin1String("1") ? -1 : 0;
}

void Font::setVertAlign(const char* which, int v)
{
    if (v != 0) {
        target_->update([&](PropertyBag& b) { b.setVal("w:vertAlign", QString::fromLatin1(which)); });
        return;
    }
    // Turned off, the raise (or drop) set here goes; where a character style
    // still raises the text, the baseline is written over it, as Word does.
    // A style that inherits no raise is left with no vertical alignment of
    // its own, so that readers which draw a note's number from it take it
    // level.
    target_->update([&](PropertyBag& b) {
        if (b.val("w:vertAlign").value_or(QString()) == QLatin1String(which))
            b.remove("w:vertAlign");
    });
    bool styled = false;
    target_->forEachEffective([&](const PropertyBag& b) {
        styled = styled || b.val("w:vertAlign").value_or(QString()) == QLatin1String(which);
    });
    if (styled)
        target_->update([&](PropertyBag& b) { b.setVal("w:vertAlign", QStringLiteral("baseline")); });
}

double Font::Size()
{
    auto v = common([](const PropertyBag& b) { return b.val("w:sz").value_or(QStringLiteral("20")); });
    if (!v)
        return double(wdUndefined);
    return v->toDouble() / 2.0;
}

void Font::setSize(double points)
{
    const QString half = QString::number(qRound(points * 2.0));
    target_->update([&](PropertyBag& b) {
        b.setVal("w:sz", half);
        b.setVal("w:szCs", half);
    });
}

QString Font::Name()
{
    auto v = common([](const PropertyBag& b) {
        return b.attr("w:rFonts", "w:ascii")
            .value_or(b.attr("w:rFonts", "w:hAnsi").value_or(QStringLiteral("Times New Roman")));
    });
    return v.value_or(QString());
}

void Font::setName(const QString& name)
{
    target_->update([&](PropertyBag& b) {
        b.setAttr("w:rFonts", "w:ascii", name);
        b.setAttr("w:rFonts", "w:hAnsi", name);
        b.removeAttr("w:rFonts", "w:asciiTheme");
        b.removeAttr("w:rFonts", "w:hAnsiTheme");
    });
}

long Font::Color()
{
    auto v = common([](const PropertyBag& b) { return b.val("w:color").value_or(QStringLiteral("auto")); });
    if (!v)
        return wdUndefined;
    if (v->compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0)
        return wdColorAutomatic;
    const uint rgb = v->toUInt(nullptr, 16);
    return long(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

void Font::setColor(long color)
{
    QString v = QStringLiteral("auto");
    if (color != wdColorAutomatic) {
        const uint c = uint(color);
        v = QStringLiteral("%1%2%3")
                .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
                .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
                .toUpper();
    }
    target_->update([&](PropertyBag& b) { b.setVal("w:color", v); });
}

// ------------------------------------------------------------------ ParagraphFormat

std::optional<QString> ParagraphFormat::common(const std::function<QString(const PropertyBag&)>& get)
{
    return commonValue(*target_, model::PropKind::Paragraph, get);
}

int ParagraphFormat::flag(const char* name) { return flagValue(*target_, model::PropKind::Paragraph, name); }

void ParagraphFormat::setFlag(const char* name, int v)
{
    target_->update([&](PropertyBag& b) { b.setOnOff(name, v != 0); });
}

int ParagraphFormat::Alignment()
{
    auto v = common([](const PropertyBag& b) { return b.val("w:jc").value_or(QStringLiteral("left")); });
    if (!v)
        return int(wdUndefined);
    if (*v == QLatin1String("center"))
        return wdAlignParagraphCenter;
    if (*v == QLatin1String("right") || *v == QLatin1String("end"))
        return wdAlignParagraphRight;
    if (*v == QLatin1String("both"))
        return wdAlignParagraphJustify;
    if (*v == QLatin1String("distribute"))
        return wdAlignParagraphDistribute;
    return wdAlignParagraphLeft;
}

void ParagraphFormat::setAlignment(int v)
{
    const char* names[] = {"left", "center", "right", "both", "distribute"};
    const QString name = QString::fromLatin1(v >= 0 && v <= 4 ? names[v] : "left");
    target_->update([&](PropertyBag& b) { b.setVal("w:jc", name); });
}

void ParagraphFormat::assign(ParagraphFormat& source)
{
    const model::PropertyBag own = source.target_->firstDirect();
    target_->update([&](PropertyBag& b) { b = own; });
}

double ParagraphFormat::twips(const char* element, const char* attr, const char* alt)
{
    auto v = common([&](const PropertyBag& b) {
        auto a = b.attr(element, attr);
        if (!a && alt)
            a = b.attr(element, alt);
        return a.value_or(QStringLiteral("0"));
    });
    if (!v)
        return double(wdUndefined);
    return v->toDouble() / 20.0;
}

void ParagraphFormat::setTwips(const char* element, const char* attr, const char* alt, double points)
{
    target_->update([&](PropertyBag& b) {
        if (alt)
            b.removeAttr(element, alt);
        b.setAttr(element, attr, twipsText(points));
    });
}

double ParagraphFormat::FirstLineIndent()
{
    auto v = common([](const PropertyBag& b) {
        if (auto h = b.attr("w:ind", "w:hanging"))
            return QString::number(-h->toDouble());
        return b.attr("w:ind", "w:firstLine").value_or(QStringLiteral("0"));
    });
    if (!v)
        return double(wdUndefined);
    return v->toDouble() / 20.0;
}

void ParagraphFormat::setFirstLineIndent(double pt)
{
    target_->update([&](PropertyBag& b) {
        b.removeAttr("w:ind", "w:hanging");
        b.removeAttr("w:ind", "w:firstLine");
        if (pt < 0)
            b.setAttr("w:ind", "w:hanging", twipsText(-pt));
        else
            b.setAttr("w:ind", "w:firstLine", twipsText(pt));
    });
}

namespace {
// (rule, points) of a paragraph's w:spacing.
std::pair<int, double> lineSpacingOf(const PropertyBag& b)
{
    const auto line = b.attr("w:spacing", "w:line");
    const QString rule = b.attr("w:spacing", "w:lineRule").value_or(QStringLiteral("auto"));
    if (!line)
        return {wdLineSpaceSingle, 12.0};
    const double twips = line->toDouble();
    if (rule == QLatin1String("exact"))
        return {wdLineSpaceExactly, twips / 20.0};
    if (rule == QLatin1String("atLeast"))
        return {wdLineSpaceAtLeast, twips / 20.0};
    if (twips == 240)
        return {wdLineSpaceSingle, 12.0};
    if (twips == 360)
        return {wdLineSpace1pt5, 18.0};
    if (twips == 480)
        return {wdLineSpaceDouble, 24.0};
    return {wdLineSpaceMultiple, twips / 20.0};
}
}  // namespace

int ParagraphFormat::LineSpacingRule()
{
    auto v = common([](const PropertyBag& b) { return QString::number(lineSpacingOf(b).first); });
    return v ? v->toInt() : int(wdUndefined);
}

double ParagraphFormat::LineSpacing()
{
    auto v = common([](const PropertyBag& b) { return QString::number(lineSpacingOf(b).second); });
    return v ? v->toDouble() : double(wdUndefined);
}

void ParagraphFormat::setLineSpacingRule(int rule)
{
    target_->update([&](PropertyBag& b) {
        const double current = lineSpacingOf(b).second;
        switch (rule) {
        case wdLineSpaceSingle:
            b.setAttr("w:spacing", "w:line", QStringLiteral("240"));
            b.setAttr("w:spacing", "w:lineRule", QStringLiteral("auto"));
            break;
        case wdLineSpace1pt5:
            b.setAttr("w:spacing", "w:line", QStringLiteral("360"));
            b.setAttr("w:spacing", "w:lineRule", QStringLiteral("auto"));
            break;
        case wdLineSpaceDouble:
            b.setAttr("w:spacing", "w:line", QStringLiteral("480"));
            b.setAttr("w:spacing", "w:lineRule", QStringLiteral("auto"));
            break;
        case wdLineSpaceAtLeast:
            b.setAttr("w:spacing", "w:line", twipsText(current));
            b.setAttr("w:spacing", "w:lineRule", QStringLiteral("atLeast"));
            break;
        case wdLineSpaceExactly:
            b.setAttr("w:spacing", "w:line", twipsText(current));
            b.setAttr("w:spacing", "w:lineRule", QStringLiteral("exact"));
            break;
        default:
            b.setAttr("w:spacing", "w:line", twipsText(current));
            b.setAttr("w:spacing", "w:lineRule", QStringLiteral("auto"));
            break;
        }
    });
}

void ParagraphFormat::setLineSpacing(double points)
{
    target_->update([&](PropertyBag& b) {
        const int rule = lineSpacingOf(b).first;
        b.setAttr("w:spacing", "w:line", twipsText(points));
        b.setAttr("w:spacing", "w:lineRule",
                  rule == wdLineSpaceExactly   ? QStringLiteral("exact")
                  : rule == wdLineSpaceAtLeast ? QStringLiteral("atLeast")
                                               : QStringLiteral("auto"));
    });
}

int ParagraphFormat::OutlineLevel()
{
    auto v = common([](const PropertyBag& b) {
        auto l = b.val("w:outlineLvl");
        const int n = l ? l->toInt() : 9;
        return QString::number(n >= 0 && n < 9 ? n + 1 : 10);
    });
    return v ? v->toInt() : int(wdUndefined);
}

void ParagraphFormat::setOutlineLevel(int level)
{
    target_->update([&](PropertyBag& b) {
        if (level >= 1 && level <= 9)
            b.setVal("w:outlineLvl", QString::number(level - 1));
        else
            b.remove("w:outlineLvl");
    });
}

}  // namespace quillo::word
