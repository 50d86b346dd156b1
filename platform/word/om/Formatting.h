#pragma once
// Word's Font and ParagraphFormat, over a range (each character or paragraph
// in it) or over a style. Values are in Word's units (points) with Word's
// constants by number; over a range whose parts differ a property reads
// Word's "undefined" (9999999). True reads -1, as in Word.
#include "platform/word/om/Word.h"
#include "platform/word/model/PropertyBag.h"

#include <QString>

#include <functional>
#include <optional>

namespace quillo::word {

// What a Font or ParagraphFormat works on.
class FormatTarget {
public:
    virtual ~FormatTarget() = default;
    // Each distinct effective property set over the target (defaults, styles and direct formatting merged).
    virtual void forEachEffective(const std::function<void(const model::PropertyBag&)>& f) = 0;
    // Changes the direct properties of every part of the target.
    virtual void update(const std::function<void(model::PropertyBag&)>& f) = 0;
    // The direct properties of the target's first part (for paragraphs, the
    // first paragraph's w:pPr, its w:pStyle included); none where the target
    // has no parts of its own.
    virtual model::PropertyBag firstDirect() { return model::PropertyBag(model::PropKind::Paragraph); }
};

class Font : public Object {
public:
    explicit Font(std::shared_ptr<FormatTarget> target) : target_(std::move(target)) {}

    int Bold() { return flag("w:b"); }
    void setBold(int v) { setFlag("w:b", v); }
    int Italic() { return flag("w:i"); }
    void setItalic(int v) { setFlag("w:i", v); }
    int SmallCaps() { return flag("w:smallCaps"); }
    void setSmallCaps(int v) { setFlag("w:smallCaps", v); }
    int AllCaps() { return flag("w:caps"); }
    void setAllCaps(int v) { setFlag("w:caps", v); }
    int StrikeThrough() { return flag("w:strike"); }
    void setStrikeThrough(int v) { setFlag("w:strike", v); }
    int Hidden() { return flag("w:vanish"); }
    void setHidden(int v) { setFlag("w:vanish", v); }
    // WdUnderline: 0 none, 1 single, 2 words, 3 double, 4 dotted, 6 thick, ...
    int Underline();
    void setUnderline(int v);
    int Superscript() { return vertAlign("superscript"); }
    void setSuperscript(int v) { setVertAlign("superscript", v); }
    int Subscript() { return vertAlign("subscript"); }
    void setSubscript(int v) { setVertAlign("subscript", v); }
    double Size();
    void setSize(double points);
    // Empty text when the parts differ.
    QString Name();
    void setName(const QString& name);
    // A Word colour (red + green * 256 + blue * 65536), or wdColorAutomatic.
    long Color();
    void setColor(long color);
    // Removes the character formatting set on the text itself (w:rPr,
    // character style included): the text shows its paragraph style's
    // formatting again.
    void Reset();

private:
    int flag(const char* name);
    void setFlag(const char* name, int v);
    int vertAlign(const char* which);
    void setVertAlign(const char* which, int v);
    // The one value over the target, or nullopt when the parts differ.
    std::optional<QString> common(const std::function<QString(const model::PropertyBag&)>& get);
    std::shared_ptr<FormatTarget> target_;
};

class ParagraphFormat : public Object {
public:
    explicit ParagraphFormat(std::shared_ptr<FormatTarget> target) : target_(std::move(target)) {}

    int Alignment();
    void setAlignment(int v);
    double LeftIndent() { return twips("w:ind", "w:left", "w:start"); }
    void setLeftIndent(double pt) { setTwips("w:ind", "w:left", "w:start", pt); }
    double RightIndent() { return twips("w:ind", "w:right", "w:end"); }
    void setRightIndent(double pt) { setTwips("w:ind", "w:right", "w:end", pt); }
    // Negative for a hanging indent.
    double FirstLineIndent();
    void setFirstLineIndent(double pt);
    double SpaceBefore() { return twips("w:spacing", "w:before", nullptr); }
    void setSpaceBefore(double pt) { setTwips("w:spacing", "w:before", nullptr, pt); }
    double SpaceAfter() { return twips("w:spacing", "w:after", nullptr); }
    void setSpaceAfter(double pt) { setTwips("w:spacing", "w:after", nullptr, pt); }
    // WdLineSpacing: 0 single, 1 one and a half, 2 double, 3 at least, 4 exactly, 5 multiple.
    int LineSpacingRule();
    void setLineSpacingRule(int rule);
    double LineSpacing();
    void setLineSpacing(double points);
    int WidowControl() { return flag("w:widowControl"); }
    void setWidowControl(int v) { setFlag("w:widowControl", v); }
    int KeepWithNext() { return flag("w:keepNext"); }
    void setKeepWithNext(int v) { setFlag("w:keepNext", v); }
    int KeepTogether() { return flag("w:keepLines"); }
    void setKeepTogether(int v) { setFlag("w:keepLines", v); }
    int PageBreakBefore() { return flag("w:pageBreakBefore"); }
    void setPageBreakBefore(int v) { setFlag("w:pageBreakBefore", v); }
    // 1 to 9, or 10 for body text.
    int OutlineLevel();
    void setOutlineLevel(int level);
    // The paragraphs' tab stops (TabStops.h).
    std::shared_ptr<word::TabStops> TabStops();
    // Word's Paragraph.Format = source: every paragraph here takes the
    // paragraph formatting of source's first paragraph, style and direct
    // formatting, in place of its own.
    void assign(ParagraphFormat& source);

private:
    int flag(const char* name);
    void setFlag(const char* name, int v);
    double twips(const char* element, const char* attr, const char* alt);
    void setTwips(const char* element, const char* attr, const char* alt, double points);
    std::optional<QString> common(const std::function<QString(const model::PropertyBag&)>& get);
    std::shared_ptr<FormatTarget> target_;
};

}  // namespace quillo::word
