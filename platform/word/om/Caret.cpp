// Formatting set on the insertion point: Word keeps it for the next text
// typed there (Selection.Font.Bold = True, then TypeText), and forgets it
// when the insertion point moves, for instance into another table cell.
#include "platform/word/om/Selection.h"

#include "platform/word/WordError.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Targets.h"

namespace quillo::word {

struct Selection::Caret {
    model::PropertyBag props{model::PropKind::Run};
    model::Story* story = nullptr;
    std::shared_ptr<model::LiveSpan> at;  // where it waits; follows edits elsewhere
};

namespace {

// The insertion point's formatting: the text's at that point with what
// waits there laid over it; changes go to what waits.
class CaretTarget : public FormatTarget {
public:
    CaretTarget(RangePtr range, std::shared_ptr<Selection::Caret> caret)
        : range_(std::move(range)), caret_(std::move(caret))
    {
    }
    void forEachEffective(const std::function<void(const model::PropertyBag&)>& f) override
    {
        RangeRunTarget base(range_->Document(), &range_->story(),
                            range_->story().track(range_->Start(), range_->Start()));
        base.forEachEffective([&](const model::PropertyBag& bag) {
            model::PropertyBag merged = bag;
            merged.overlay(caret_->props);
            f(merged);
        });
    }
    void update(const std::function<void(model::PropertyBag&)>& f) override
    {
        f(caret_->props);
        range_->Document()->model().formatEdits++;
    }

private:
    RangePtr range_;
    std::shared_ptr<Selection::Caret> caret_;
};

}  // namespace

FontPtr Selection::Font() const
{
    if (range_->End() > range_->Start())
        return range_->Font();
    auto* self = const_cast<Selection*>(this);
    const bool here = caret_ && caret_->story == &range_->story() && caret_->at->start == range_->Start();
    if (!here) {
        self->caret_ = std::make_shared<Caret>();
        self->caret_->story = &range_->story();
        self->caret_->at = range_->story().track(range_->Start(), range_->Start());
    }
    return std::make_shared<word::Font>(std::make_shared<CaretTarget>(range_, caret_));
}

void Selection::TypeText(const QString& text)
{
    // What waits at the insertion point applies to the text typed there.
    std::shared_ptr<Caret> waiting;
    if (caret_ && caret_->story == &range_->story() && caret_->at->start == range_->Start() &&
        range_->End() == range_->Start() && !caret_->props.isEmpty())
        waiting = caret_;
    caret_.reset();
    range_->setText(text);
    if (waiting && range_->End() > range_->Start())
        RangeRunTarget(range_->Document(), &range_->story(), range_->story().track(range_->Start(), range_->End()))
            .update([&](model::PropertyBag& bag) { bag.overlay(waiting->props); });
    range_->Collapse(wdCollapseEnd);
}

void Selection::InsertSymbol(int characterNumber, const QString& font, bool unicode)
{
    if (characterNumber <= 0 || characterNumber > 0x10FFFF)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("InsertSymbol"));
    QString text;
    if (unicode || characterNumber > 255) {
        const char32_t cp = char32_t(characterNumber);
        text = QString::fromUcs4(&cp, 1);
    } else {
        // The Windows code page: 0x80-0x9F hold typographic signs, not controls.
        static const char16_t cp1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                            0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
        text = QString(QChar(characterNumber >= 0x80 && characterNumber < 0xA0 ? cp1252[characterNumber - 0x80]
                                                                               : char16_t(characterNumber)));
    }
    const int at = std::min(range_->Start(), range_->End());
    TypeText(text);
    if (!font.isEmpty())
        RangeRunTarget(range_->Document(), &range_->story(), range_->story().track(at, at + int(text.size())))
            .update([&](model::PropertyBag& bag) {
                bag.setAttr("w:rFonts", "w:ascii", font);
                bag.setAttr("w:rFonts", "w:hAnsi", font);
            });
}

}  // namespace quillo::word
