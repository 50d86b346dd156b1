#include "platform/word/om/PageNumbers.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"

namespace quillo::word {

namespace {

model::PropertyBag& sectionProps(const HeaderFooter& hf)
{
    model::Special* s = hf.document()->model().editObject(hf.mark());
    if (!s || s->kind != model::Special::Section)
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("PageNumbers"));
    return s->section;
}

const char* const kPageNumberStyles[] = {"decimal", "upperRoman", "lowerRoman", "upperLetter", "lowerLetter"};

std::vector<int> pageFields(const model::Story& story)
{
    std::vector<int> out;
    for (const model::FieldSpan& f : story.fields()) {
        const int codeEnd = f.separator >= 0 ? f.separator : f.end;
        if (Field::typeOfCode(model::visibleText(story, f.begin + 1, codeEnd, true)) == wdFieldPage)
            out.push_back(f.begin);
    }
    return out;
}

}  // namespace

std::vector<int> PageNumbers::fieldBegins() const
{
    owner_->document()->ensureOpen();
    const model::Story* story = owner_->shownStory();
    return story ? pageFields(*story) : std::vector<int>{};
}

int PageNumbers::Count() const { return int(fieldBegins().size()); }

PageNumberPtr PageNumbers::Item(int index)
{
    if (index < 1 || index > Count())
        throw noSuchMember(QStringLiteral("PageNumbers"));
    return std::make_shared<PageNumber>(shared_from_this(), index);
}

PageNumberPtr PageNumbers::Add(int pageNumberAlignment, bool firstPage)
{
    if (pageNumberAlignment < 0 || pageNumberAlignment > 4)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("PageNumbers.Add"));
    RangePtr all = owner_->Range();
    DocumentPtr doc = owner_->document();
    model::Story& story = all->story();
    int at = story.length() - 1;
    if (story.length() > 1) {
        model::insertText(doc->model(), story, at, QStringLiteral("\r"));
        at = story.length() - 1;
    }
    auto place = std::make_shared<word::Range>(doc, &story, at, at);
    word::Fields(doc, &story, 0, story.length()).Add(place, wdFieldPage, {}, false);
    // Inside and outside stand for right and left on the odd pages Word shows first.
    const int jc[] = {wdAlignParagraphLeft, wdAlignParagraphCenter, wdAlignParagraphRight, wdAlignParagraphRight,
                      wdAlignParagraphLeft};
    std::make_shared<word::Range>(doc, &story, at, at)->ParagraphFormat()->setAlignment(jc[pageNumberAlignment]);
    if (!firstPage)
        setShowFirstPageNumber(false);
    const std::vector<int> begins = fieldBegins();
    const auto it = std::find(begins.begin(), begins.end(), at);
    return std::make_shared<PageNumber>(shared_from_this(),
                                        it == begins.end() ? int(begins.size()) : int(it - begins.begin()) + 1);
}

int PageNumbers::NumberStyle() const
{
    owner_->document()->ensureOpen();
    const QString fmt = sectionProps(*owner_).attr("w:pgNumType", "w:fmt").value_or(QStringLiteral("decimal"));
    for (int i = 0; i < 5; ++i)
        if (fmt == QLatin1String(kPageNumberStyles[i]))
            return i;
    return wdPageNumberStyleArabic;
}

void PageNumbers::setNumberStyle(int style)
{
    owner_->document()->ensureOpen();
    if (style < 0 || style > 4)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("PageNumbers.NumberStyle"));
    sectionProps(*owner_).setAttr("w:pgNumType", "w:fmt", QString::fromLatin1(kPageNumberStyles[style]));
    owner_->document()->model().formatEdits++;
}

bool PageNumbers::RestartNumberingAtSection() const
{
    owner_->document()->ensureOpen();
    return sectionProps(*owner_).attr("w:pgNumType", "w:start").has_value();
}

void PageNumbers::setRestartNumberingAtSection(bool restart)
{
    owner_->document()->ensureOpen();
    model::PropertyBag& bag = sectionProps(*owner_);
    if (restart && !bag.attr("w:pgNumType", "w:start"))
        bag.setAttr("w:pgNumType", "w:start", QStringLiteral("1"));
    else if (!restart)
        bag.removeAttr("w:pgNumType", "w:start");
    owner_->document()->model().formatEdits++;
}

int PageNumbers::StartingNumber() const
{
    owner_->document()->ensureOpen();
    return sectionProps(*owner_).attr("w:pgNumType", "w:start").value_or(QStringLiteral("1")).toInt();
}

void PageNumbers::setStartingNumber(int number)
{
    owner_->document()->ensureOpen();
    if (number < 0 || number > 32767)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("PageNumbers.StartingNumber"));
    sectionProps(*owner_).setAttr("w:pgNumType", "w:start", QString::number(number));
    owner_->document()->model().formatEdits++;
}

bool PageNumbers::ShowFirstPageNumber() const
{
    owner_->document()->ensureOpen();
    if (!sectionProps(*owner_).onOff("w:titlePg").value_or(false))
        return true;
    DocumentPtr doc = owner_->document();
    for (bool footer : {false, true})
        if (PageNumbers(doc->headerFooterFor(owner_->mark(), footer, 2)).Count() > 0)
            return true;
    return false;
}

void PageNumbers::setShowFirstPageNumber(bool show)
{
    if (show == ShowFirstPageNumber())
        return;
    DocumentPtr doc = owner_->document();
    if (!show) {
        // The first page gets a header and footer of its own, without numbers.
        sectionProps(*owner_).setOnOff("w:titlePg", true);
        for (bool footer : {false, true}) {
            HeaderFooterPtr first = doc->headerFooterFor(owner_->mark(), footer, 2);
            auto numbers = std::make_shared<PageNumbers>(first);
            if (numbers->Count() == 0)
                continue;
            first->setLinkToPrevious(false);
            for (int n = numbers->Count(); n > 0; --n)
                numbers->Item(1)->Delete();
        }
    } else {
        // The first page shows the number where the other pages show it.
        int alignment = wdAlignPageNumberCenter;
        auto mine = std::make_shared<PageNumbers>(doc->headerFooterFor(owner_->mark(), owner_->isFooter(), 1));
        if (mine->Count() > 0)
            alignment = mine->Item(1)->Alignment();
        HeaderFooterPtr first = doc->headerFooterFor(owner_->mark(), owner_->isFooter(), 2);
        first->setLinkToPrevious(false);
        std::make_shared<PageNumbers>(first)->Add(alignment, true);
    }
    doc->model().formatEdits++;
}

int PageNumber::begin() const
{
    const std::vector<int> begins = owner_->fieldBegins();
    if (index_ < 1 || size_t(index_) > begins.size())
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("PageNumber"));
    return begins[size_t(index_ - 1)];
}

int PageNumber::Alignment() const
{
    const int at = begin();
    model::Story* story = owner_->owner()->shownStory();
    const int jc =
        std::make_shared<word::Range>(owner_->owner()->document(), story, at, at)->ParagraphFormat()->Alignment();
    return jc == wdAlignParagraphRight    ? wdAlignPageNumberRight
           : jc == wdAlignParagraphCenter ? wdAlignPageNumberCenter
                                          : wdAlignPageNumberLeft;
}

void PageNumber::setAlignment(int alignment)
{
    if (alignment < 0 || alignment > 4)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"),
                        QStringLiteral("PageNumber.Alignment"));
    const int at = begin();
    const int jc[] = {wdAlignParagraphLeft, wdAlignParagraphCenter, wdAlignParagraphRight, wdAlignParagraphRight,
                      wdAlignParagraphLeft};
    model::Story* story = owner_->owner()->shownStory();
    std::make_shared<word::Range>(owner_->owner()->document(), story, at, at)
        ->ParagraphFormat()
        ->setAlignment(jc[alignment]);
}

void PageNumber::Delete()
{
    const int at = begin();
    DocumentPtr doc = owner_->owner()->document();
    model::Story& story = *owner_->owner()->shownStory();
    int end = at;
    for (const model::FieldSpan& f : story.fields())
        if (f.begin == at)
            end = f.end + 1;
    auto [from, to] = model::deleteText(doc->model(), story, at, end);
    Q_UNUSED(to);
    // A paragraph that held only the number goes with it, unless it is the last one.
    const int ps = story.paragraphStart(from), pe = story.paragraphEnd(from);
    if (ps == pe && pe < story.length() - 1)
        model::deleteText(doc->model(), story, ps, pe + 1);
}

}  // namespace quillo::word
